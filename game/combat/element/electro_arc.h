#pragma once
// The electro-charged arc: a beam sprite that stands on its owner and stretches
// to its target every frame (the sprite is drawn 4 units long, so an x scale of
// 0.25 x the distance reaches the target). With an end gone it stays where it
// was until its object is removed. As a 删除 its clip can end it by name
// ("destroy").
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/render/delete_on_event.h"

class 电磁 : public 删除 {
    SKY_COMPONENT(电磁)

public:
    static constexpr float kLengthPerScale = 4.0f;

    sky::Ref<sky::SceneObject> target, owner;
    sky::Quat rotation = sky::Quat::Identity();  // the beam's last rotation

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Every arc below root, inactive ones included, takes the two ends and is
    // switched on and placed at once; answers how many there were.
    static int Link(sky::SceneObject& root, sky::SceneObject& ownerObject, sky::SceneObject& targetObject);

private:
    void Stretch(sky::SceneObject& from, sky::SceneObject& to);
};

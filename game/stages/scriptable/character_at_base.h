#pragma once
// A base for attack behaviours kept as data: it remembers the combatant it
// serves; every hook is empty until a behaviour derives from it.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

class Mainbehavier;

class CharacterATBase {
public:
    virtual ~CharacterATBase() = default;

    sky::Ref<Mainbehavier> MainCode;
    sky::Ref<sky::Transform> transform;
    sky::Ref<sky::SceneObject> gameObject;

    virtual void Initialize(sky::SceneObject* gm, Mainbehavier* mainbehavier);
    virtual void DnEnterLogic() {}
    virtual void DoExitLogic() {}
    virtual void DoFrameUpdateLogic() {}
    virtual void DoPhysicsLogic() {}
    virtual void ResetValues() {}
};

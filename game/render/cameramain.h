#pragma once
// The main camera controller: drives the scene's virtual camera to follow the
// active hero's camera anchor (or the midpoint toward its target), confines it
// to the scene bounds and sets, holds and restores the zoom. `Tlist` is the
// focus stack and `Flist` the size stack (front = resting size) that bosses
// and hero kits edit directly. The newest controller disables the older.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky {
class Animator;
class Camera;
class VirtualCamera;
}  // namespace sky
class gamemanager;
class Mainbehavier;

class Cameramain : public sky::Behaviour {
    SKY_COMPONENT(Cameramain)

public:
    static sky::Ref<Cameramain> instance;

    sky::Ref<sky::Transform> self;
    sky::Ref<gamemanager> Gamemanager;
    sky::Ref<sky::Animator> anim;
    sky::Ref<sky::SceneObject> virtualCameraObject;
    sky::Ref<sky::Camera> mainCamera;
    sky::Ref<sky::VirtualCamera> cm;
    sky::Ref<sky::SceneObject> player;
    sky::Ref<sky::SceneObject> gameScene;
    sky::Ref<sky::SceneObject> tempFollow;
    sky::Ref<sky::SceneObject> tempFollow2;
    float originalcamsize = 0;
    std::vector<sky::Ref<sky::Transform>> Tlist;
    std::vector<float> Flist;
    bool lockCam = false;
    bool autoRestoreSize = true;
    bool focusPlayerOnly = false;
    float heldSize = 0;
    float sizeHoldRemaining = 0;
    float zoomStartSize = 0;
    float zoomTransitionElapsed = 0;
    float zoomTransitionDuration = 0;
    sky::Ref<Mainbehavier> playercode;

    void CreationStep() override;
    void DestroyedStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Inistialize();
    void setPosition();
    void RebindControlledCharacterFollow();
    void setTarget(sky::Transform* t);
    void removeTarget();
    void SetSize(float size);
    void HoldSize(float size, float duration, float transitionDuration);
    void setposition2(sky::Vec3 v);
    void ApplySize(float size);
    // The size list as kits edit it: a size pushed in front (where the camera
    // settles), and the first entry equal to a size taken out again.
    void PushFrontSize(float size) { Flist.insert(Flist.begin(), size); }
    bool RemoveFirstSize(float size);
    // The lens's size (a perspective lens reads field of view / 5); 0 without a camera.
    float CurrentSize() const;
    sky::Transform* GetPlayerCameraAnchor() const;

private:
    bool RefreshPlayer();
    void TickHeldSize(float dt);
    void RestoreSize();
    void BindBounds();
    void FollowOrthographic(bool focusActive);
    void FollowPerspective();
    bool IsFocusActive() const;
};

// The clip events: turn-arounds, clone calls, the parry warning, effects and sounds.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/combat/fx_manager.h"
#include "game/enemies/flame_reaver/flame_reaver.h"
#include "game/render/fx.h"
#include "game/render/sound_manager.h"
#include "game/team/parry_property.h"
#include "game/team/player_input.h"

namespace {
// Animation clips call into this code at chosen moments, and the state passed along picks the
// reaction. Some events turn the boss around when the target has slipped behind it, others send
// out a clone or move the charge on to an ultimate. The rest open the parry window and play
// effects and sounds, giving up quietly or with a log line when a manager or asset is absent.
constexpr int kScreamEffect = 2;
}  // namespace

void 盗火行者::AnimTrigger(State state) {
    Enemy* body = Body();
    if (!body) return;
    const float x = transform()->position().x;
    // Facing right (1) at x 5 with the target at x 3 is behind; a target at exactly the same x is
    // not.
    const bool behind = (body->direction > 0 && tp.x < x) || (body->direction < 0 && tp.x > x);
    switch (state) {
        case State::Attack2:
            if (!behind) return;
            Play(kComboStabAnim);
            // facetodirection does nothing while the flag is off, so it is opened for this one
            // turn and shut again.
            turnaroundable = true;
            facetodirection();
            turnaroundable = false;
            return;
        case State::Attack3:
            if (!behind) return;
            // Unlike the case above, both flags stay open, so the body keeps turning toward the
            // target in later physics steps.
            body->turnaroundable = turnaroundable = true;
            Play(kStab2Anim);
            facetodirection();
            return;
        case State::Clone:
            // Clones run the same brain, so without this check a clone's clip could call out
            // further clones.
            if (iscopy) return;
            if (盗火行者* clone = TakeCloneForSplit()) SendIntoSplit(*clone);
            return;
        case State::Charging:
            RecallAllClone();
            SwitchState(halfhealth ? State::ULT : State::ULT2);
            return;
        // Ends the pull toward the target in AfterFrameStep; the boss stays where it is from here
        // on.
        case State::ULT: following = false; return;
        case State::ULT2:
            if (盗火行者* clone = TakeCloneForSplit()) {
                if (Enemy* cloneBody = clone->Body()) {
                    cloneBody->direction = body->direction;
                    cloneBody->turnaroundable = true;
                }
                clone->turnaroundable = true;
                clone->SwitchState(State::ULT);
            }
            return;
        default: return;
    }
}

// The window opens at the boss for a strike 6 units ahead; the sign tells
// whether the hero's parry gauge can afford it.
void 盗火行者::Warning() {
    Enemy* body = Body();
    if (!body) return;
    const sky::Vec3 here = transform()->position();
    // The facing gives the side: at x 10 facing left, the strike point is 10 - 6 = 4.
    ParryProperty::CreateParryProperty({here.x + kWarningReach * body->direction, here.y}, {here.x, here.y}, 10,
                                       transform(), kWarningTime);
    FXManager* spawner = FXManager::instance.Get();
    if (!spawner) return;
    sky::Transform* t = transform();
    sky::SceneObject* anchor = t->childCount() > 0 ? t->GetChild(0)->gameObject() : gameObject();
    const PlayerInput* input = PlayerInput::instance.Get();
    // With no input object present, the sign shown is the one for a gauge that falls short.
    const bool ready = input && input->ParryTime >= Enemy::kParryGaugeNeeded;
    if (sky::SceneObject* effect =
            spawner->PlayFX(ready ? Enemy::kWarningReady : Enemy::kWarningShort, anchor->transform()->position(), anchor))
        sky::Destroy(effect, kWarningEffectLife);
}

void 盗火行者::PlayEffect(float x, float y) {
    sky::SceneObject* effect = Effect.Get();
    FXManager* spawner = FXManager::instance.Get();
    if (!effect || !spawner) return;
    const sky::Vec3 at{x, y, 0};
    // An effect with an `FX` component is played by the manager; any other template is copied and
    // has to be given a lifetime here, or the copies would pile up.
    if (FX* fx = effect->GetComponent<FX>()) {
        spawner->PlayFX(fx, at);
    } else if (sky::SceneObject* copy = sky::Instantiate(*effect, at)) {
        sky::Destroy(copy, FXManager::kTemplateCopyLife);
    }
}

// The form that clips can call, as it takes no position: the burst appears at the first child, or
// at the boss itself if it has none.
void 盗火行者::PlayEffect() {
    const sky::Vec3 at = FirstChildPosition();
    PlayEffect(at.x, at.y);
}

void 盗火行者::ScreamEffect() {
    if (FXManager* spawner = FXManager::instance.Get()) spawner->PlayFX(kScreamEffect, FirstChildPosition());
}

// The index comes from clip data: a bad one is said and plays nothing.
void 盗火行者::PlaySound(int i) {
    // Covers empty slots as well as the range: with three sounds, index 3 is refused, and so is
    // index 1 if its slot holds no clip.
    if (i < 0 || i >= static_cast<int>(SoundEffects.size()) || !SoundEffects[static_cast<size_t>(i)]) {
        sky::Log::Warning("盗火行者: no sound effect " + std::to_string(i), this);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySFX(SoundEffects[static_cast<size_t>(i)], kSoundVolume, 1);
}

// 西琳: creation and destruction, the frame and after-frame steps, the members
// the combatant base reads through its hooks, the clip events of sounds and
// effects, the queries, and the helpers the state table shares.
#include "game/heroes/sirin/sirin.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/fx_manager.h"
#include "game/render/fx.h"
#include "game/render/presentation_links.h"
#include "game/render/sound_manager.h"
#include "game/heroes/sirin/sirin_charge_field.h"
#include "game/heroes/sirin/sirin_frame_anim.h"
#include "game/heroes/sirin/sirin_ult_presentation_link.h"
#include "game/team/controlable.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

// Runs the kit's life around the base class: creation hooks up strike frames, each frame ticks
// timers and ignition before the base step, and destruction undoes what the kit changed on the
// body. Strikes arrive by one of two routes, clip events when the animator has a controller or the
// frame animator's hit signal when it has none, and both end in HandleHitFrame. Magic stacks and
// their remaining time change together here, and the energy bar is refreshed after each such
// change outside destruction. The static hooks find the kit at call time, so they hold no pointer
// to one.
SKY_DEFINE_METHODS(西琳, 角色基础代码, SKY_METHOD(西琳, OnAnimationHit), SKY_METHOD(西琳, PlayChargeAudioFrame),
                   SKY_METHOD(西琳, PlayAttack3MagicCircle), SKY_METHOD(西琳, OnUltPresentation));

西琳::西琳() = default;

Controlable* 西琳::Body() const { return maincode.Get(); }

void 西琳::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(traceBlackHolePrefab, traceEffectPrefab, chargeWavePrefab, starGaugePrefab, chargeField, frameAnim,
          chargeLoopAudio, chargeRustleAudio, weaponLinkHintAnimator, starGauge, starFill, magicStackLabel, m_body,
          m_hookedFrames, m_ultPresentationObject);
}

// --- creation and destruction ---

void 西琳::CreationStep() {
    角色基础代码::CreationStep();
    frameAnim = gameObject()->GetComponent<西琳帧动画>();
    // Connected only when clips do not drive the actions, since OnAnimationHit covers that case.
    // The animator that was connected is kept in m_hookedFrames so that destruction disconnects
    // that same one.
    if (西琳帧动画* frames = frameAnim.Get(); frames && !UseAnimationClips()) {
        frames->OnHitFrame.Connect(this, [this](const std::string& action, int frame) { HandleHitFrame(action, frame); });
        m_hookedFrames = frames;
    }
    if (Controlable* body = Body()) {
        m_body = body;
        body->currentElement = body->SelfElement = Mainbehavier::Element::火;
    }
}

void 西琳::DestroyedStep() {
    // The kit undoes its own changes while the body can still be reached, and the base step runs
    // last.
    RestoreChargeParry();
    if (SirinChargeField* field = chargeField.Get()) field->Close();
    chargeField = nullptr;
    RestoreAirGravity();
    magicStacks = 0;
    magicTimeRemaining = 0;
    // The connected callback captures a raw this, so it must be removed before the kit goes away.
    if (西琳帧动画* frames = m_hookedFrames.Get()) frames->OnHitFrame.DisconnectOwner(this);
    m_hookedFrames = nullptr;
    if (ISirinUltPresentation* p = Presentation()) p->Clear();
    m_ultPresentationObject = nullptr;
    角色基础代码::DestroyedStep();
}

// --- frame steps ---

void 西琳::FrameStep() {
    // A pause or a locked panel freezes timers, burning and the base step together, while the
    // gauge and tally below still update. Timers tick first, so the base step sees this frame's
    // values.
    if (!gamemanager::IsGameplayPaused() && !GameplayPanelInputLock::IsLocked()) {
        const float dt = sky::Time::DeltaTime();
        TickTimers(dt);
        TickIgnition(dt);
        角色基础代码::FrameStep();
    }
    UpdateStarGauge();
    UpdateTally();
}

void 西琳::AfterFrameStep() {
    角色基础代码::AfterFrameStep();
    RefreshMagicTimeEnergyBar();
}

void 西琳::UpdateTally() {
    // Peaks are sampled once a frame, after the frame's changes.
    tally.starsMax = std::max(tally.starsMax, starEnergy);
    tally.magicStacksMax = std::max(tally.magicStacksMax, magicStacks);
}

// --- members the combatant base reads ---

bool 西琳::HasUpgrade(int level) const {
    // Without a body there are no upgrades, so the values below fall back to their lower figures.
    const Controlable* body = Body();
    return body && body->HasUpgrade(level);
}

float 西琳::IndependentFireMultiplier() const { return HasUpgrade(3) ? 1.2f : 1.15f; }
float 西琳::LeaderFireBonus() const { return HasUpgrade(5) ? 30.0f : 28.0f; }
float 西琳::LeaderIgnitionBonus() const { return HasUpgrade(5) ? 23.0f : 21.0f; }

namespace {

// The kit leading the team the attacker belongs to; null when she does not lead it.
const 西琳* LeadingKit(const Mainbehavier& attacker) {
    const gamemanager* gm = gamemanager::instance.Get();
    if (!gm || gm->Team.empty()) return nullptr;
    const sky::SceneObject* leader = gm->Team.front().Get();
    if (!leader) return nullptr;
    const sky::SceneObject* self = attacker.gameObject();
    // Membership is tested by scene object, so an attacker whose object is not in Team gets null
    // even while she leads.
    const bool member = std::any_of(gm->Team.begin(), gm->Team.end(),
                                    [self](const sky::Ref<sky::SceneObject>& o) { return o.Get() == self; });
    return member ? leader->GetComponent<西琳>() : nullptr;
}

}  // namespace

void 西琳::InstallCombatHooks() {
    CombatHooks::FireGroupBonus = [](Mainbehavier& attacker, int element, bool ignition) {
        const 西琳* kit = LeadingKit(attacker);
        if (!kit) return 0.0f;
        // Ignition damage takes both shares: below upgrade 5 a plain hit gets 28 and an ignition
        // hit 28 + 21 = 49; with it they get 30 and 53.
        const bool ignitionDamage = ignition || element == static_cast<int>(Mainbehavier::Element::点燃);
        return kit->LeaderFireBonus() + (ignitionDamage ? kit->LeaderIgnitionBonus() : 0.0f);
    };
    // Unlike the bonus above, this depends on the attacker carrying the kit itself, whoever leads;
    // 1.0 leaves the others unchanged.
    CombatHooks::FireGroupFactor = [](Mainbehavier& attacker, int) {
        const 西琳* kit = attacker.gameObject()->GetComponent<西琳>();
        return kit ? kit->IndependentFireMultiplier() : 1.0f;
    };
    PresentationLinks::UsesSirinPivot = [](Mainbehavier& unit) { return unit.gameObject()->GetComponent<西琳>() != nullptr; };
}

// --- clip events ---

void 西琳::OnAnimationHit(std::string action) {
    // Ignored without a controller, so a strike is not taken from both routes. A clip event
    // carries no frame number, hence the 0.
    if (UseAnimationClips()) HandleHitFrame(action, 0);
}

void 西琳::PlayAttack3MagicCircle() { PlayMagicCircle(*gameObject()); }

// At "Epivot" (her own position without it), parented to her where it appeared.
void 西琳::PlayFx(int i) {
    if (i < 0 || i >= static_cast<int>(Effects.size())) return;
    sky::SceneObject* effect = Effects[static_cast<size_t>(i)].Get();
    FXManager* spawner = FXManager::instance.Get();
    if (!spawner || !effect) return;
    sky::Transform* pivot = transform()->Find("Epivot");
    const sky::Vec3 at = pivot ? pivot->position() : transform()->position();
    sky::SceneObject* copy = nullptr;
    // A template with an FX component is spawned by the manager; a plain object is copied here and
    // needs its own timed destruction.
    if (FX* fx = effect->GetComponent<FX>()) {
        copy = spawner->PlayFX(fx, at);
    } else if ((copy = sky::Instantiate(*effect, at))) {
        sky::Destroy(copy, kEffectLifetime);
    }
    if (copy) copy->transform()->SetParent(transform(), true);
}

// The shatter sounds once per ultimate; every other index is the base's
// checked sound, and an index out of range plays nothing.
void 西琳::PlaySelfSound(int i) {
    if (i != kShatterSound) {
        if (i >= 0 && i < static_cast<int>(SoundEffects.size())) 角色基础代码::PlaySelfSound(i);
        return;
    }
    if (currentState != State::ULT || ultShatterSoundPlayed) return;
    SoundManager* sound = SoundManager::Instance();
    // Index 19 needs at least 20 entries. The flag is set only after this check, so a call that
    // finds no sound does not use up the ultimate's one shatter.
    if (!sound || SoundEffects.size() < 20 || !SoundEffects[kShatterSound]) return;
    ultShatterSoundPlayed = true;
    sound->PlaySFX(SoundEffects[kShatterSound]);
}

// --- queries ---

bool 西琳::IsUltimateReady() const { return currentState != State::ULT && ult_energy >= kUltEnergyMaximum; }

// With 7.5 of the 15 seconds left this gives 0.5.
float 西琳::MagicTimeRatio() const { return std::clamp(magicTimeRemaining / MagicTimeDuration, 0.0f, 1.0f); }

void 西琳::ClearMagicTime() {
    magicStacks = 0;
    magicTimeRemaining = 0;
    RefreshMagicTimeEnergyBar();
}

// A negative amount drains the gauge. With a maximum of 600, 500 + 150 stops at 600; the inner max
// keeps clamp's upper bound from falling below its lower one.
void 西琳::AddStar(float amount) { starEnergy = std::clamp(starEnergy + amount, 0.0f, std::max(starEnergyMax, 0.0f)); }

void 西琳::AddMagicStacks(int amount) {
    // Nothing gained means no refresh of the timer. Any positive amount restarts the full 15
    // seconds, even at the cap: with a maximum of 9, 8 + 2 gives 9.
    if (amount <= 0) return;
    magicTimeRemaining = MagicTimeDuration;
    magicStacks = std::clamp(magicStacks + amount, 0, std::max(magicStackMax, 0));
    RefreshMagicTimeEnergyBar();
}

// Also drops a buffered attack and closes the skill window, so no earlier input carries into the
// next combo.
void 西琳::ResetComboState() {
    comboStep = 0;
    attackBufferRemaining = 0;
    skillWindowTimer = 0;
}

// --- helpers ---

bool 西琳::Controllable() const {
    const Controlable* body = Body();
    return body && body->isControlable;
}

// Losing control reads the same as letting go of the key, which is what ends a held charge when
// she stops being controlled.
bool 西琳::AttackHeld() const { return Controllable() && PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack); }

float 西琳::Facing() const {
    const Controlable* body = Body();
    // A zero direction or a missing body counts as facing right.
    return body && body->direction < 0 ? -1.0f : 1.0f;
}

ISirinUltPresentation* 西琳::Presentation() const {
    // Looked up again on each call instead of caching the interface, so an empty reference simply
    // gives null.
    sky::SceneObject* o = m_ultPresentationObject.Get();
    return o ? o->GetComponent<ISirinUltPresentation>() : nullptr;
}

bool 西琳::UseAnimationClips() const {
    const sky::Animator* a = animator.Get();
    return a && a->HasController();
}

void 西琳::PlayAction(const std::string& name) {
    sky::Animator* a = animator.Get();
    // A controller that lacks the named state falls through to the frame animator.
    if (UseAnimationClips() && a->HasState(0, sky::StringToHash(name))) {
        a->Play(name, 0, 0);
        return;
    }
    if (西琳帧动画* frames = frameAnim.Get()) frames->Play(name, true);
}

bool 西琳::AnimaEnd(float offset) const {
    if (!UseAnimationClips()) {
        const 西琳帧动画* frames = frameAnim.Get();
        if (!frames) return 角色基础代码::AnimaEnd(offset);
        // A stopped frame animator counts as finished whatever the offset.
        return !frames->IsPlaying() || frames->NormalizedTime() >= offset;
    }
    return 角色基础代码::AnimaEnd(offset);
}

bool 西琳::IsActionComplete(const std::string& action) const {
    // While the animator is still in another state, its time belongs to that clip and must not end
    // this action. The first test also guards the animator access.
    if (UseAnimationClips() && !animator->GetCurrentAnimatorStateInfo(0).IsName(action)) return false;
    return AnimaEnd(1);
}

/*
 * Keeps the HUD's team frames and the current health bar in step with gamemanager's player and
 * team. The last frame belongs to the hero on the field and the ones before it to the rest of the
 * team. Energy fractions and sprites are stored per hero: those of the hero on the field are read
 * back from the last frame's fill, so they can still be shown after a switch. AfterFrameStep
 * refreshes everything, and the Report methods update the stored values and a hero's frame in
 * between. Frames are bound by child name before they are used.
 */
#include "game/ui/player_controller.h"

#include "game/ui/hero_info.h"
#include "game/ui/in_game_ui.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/stages/hero_manager.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_script.h"
#include "game/team/team_combat_context.h"
#include "game/ui/health_bar.h"
#include "game/ui/hero_portrait_framing.h"

sky::Ref<PlayerController> PlayerController::instance;

namespace {
gamemanager* Manager() { return gamemanager::instance.Get(); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

void PlayerController::RemapRefs(sky::RefRemap& remap) {
    remap(HealthBar, Player, healthbar, charFrameBackground, mappedCurrentPlayer);
    for (auto& f : characterFrames) remap(f.root, f.healthFill, f.energyFill, f.portraitRoot, f.portrait, f.hero);
}

// The newest copy takes over and disables the older one.
void PlayerController::CreationStep() {
    if (PlayerController* older = instance.Get(); older && older != this && older->enabled()) older->SetEnabled(false);
    instance = this;
    healthbar = HealthBar ? HealthBar->GetComponent<::HealthBar>() : nullptr;
    BindCharacterFrames();
}

void PlayerController::FirstFrameStep() {
    gamemanager* gm = Manager();
    Player = gm ? gm->player : nullptr;
    if (sky::SceneObject* hero = Player.Get(); hero && hero->GetComponent<Mainbehavier>())
        UpdatePlayer(hero, Mainbehavier::Element::无);
}

void PlayerController::FrameStep() { RefreshCurrentHealthBar(); }

// The bar was already refreshed in FrameStep; doing it again shows health that changed later in
// the same frame.
void PlayerController::AfterFrameStep() {
    RefreshCurrentHealthBar();
    RefreshTeamFrames(false);
}

void PlayerController::DestroyedStep() {
    // An older copy destroyed after a newer one took over must not clear the newer one's
    // registration.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

// While a manager exists its answer counts even when it is null; the remembered Player serves only
// without one.
sky::SceneObject* PlayerController::HeroOnField() const {
    gamemanager* gm = Manager();
    return gm ? gm->player.Get() : Player.Get();
}

// The element argument is ignored. Maximum health is set before health, and the bar is left as it
// is when the hero has no Mainbehavier.
void PlayerController::UpdatePlayer(sky::SceneObject* hero, Mainbehavier::Element) {
    Player = hero;
    healthbar = HealthBar ? HealthBar->GetComponent<::HealthBar>() : nullptr;
    Mainbehavier* m = hero ? hero->GetComponent<Mainbehavier>() : nullptr;
    if (::HealthBar* bar = healthbar.Get(); bar && m) {
        bar->gameObject()->SetActive(true);
        bar->setMaxHealth(m->MaxHealth);
        bar->setHealth(GetDisplayedCharacterHealth(*m));
    }
    // RefreshTeamFrames returns early without a manager, so this call is what still gives the last
    // frame its hero and portrait.
    UpdatePortrait(hero);
    RefreshTeamFrames(true);
}

// --- frames ---

bool PlayerController::BindCharacterFrames() {
    sky::Transform* background = charFrameBackground.Get();
    if (!background) background = transform()->Find(kFrameBackgroundName);
    if (!background) return false;
    const int children = background->childCount();
    // An unchanged child count keeps the existing bindings. A rebind starts with empty hero
    // references, so OrderMatches then fails as soon as there is a hero to show, and the order is
    // rebuilt.
    if (static_cast<int>(characterFrames.size()) == children && children > 0) return true;
    characterFrames.clear();
    for (sky::Transform* child : background->children()) {
        if (!StartsWith(child->gameObject()->name(), kFramePrefix)) continue;
        CharacterFrameBinding f;
        f.root = child->gameObject();
        f.healthFill = FindNamedImage(child, "HBar");
        f.energyFill = FindNamedImage(child, "EnergyBar");
        f.portraitRoot = FindChildRecursive(child, "Portrait");
        characterFrames.push_back(f);
    }
    return !characterFrames.empty();
}

// Fills the slots from the back: the hero on the field last, then the members that follow it in
// the team, wrapping round. With four frames, team A B C D and B on the field, C takes slot 2, D
// slot 1 and A slot 0, giving A D C B. The result has one entry per frame; spare slots at the
// front stay null, and members beyond the frame count are left out.
std::vector<sky::Ref<sky::SceneObject>> PlayerController::BuildDisplayOrder() const {
    std::vector<sky::Ref<sky::SceneObject>> order(characterFrames.size());
    gamemanager* gm = Manager();
    if (order.empty() || !gm) return order;
    sky::SceneObject* onField = gm->player.Get();
    order.back() = onField;
    const auto& team = gm->Team;
    const int n = static_cast<int>(team.size());
    // Stays 0 when the hero on the field is not in the team. The loop below then starts at member
    // 1 and reaches member 0 at i == n, so nobody is skipped.
    int a = 0;
    for (int i = 0; i < n; ++i)
        if (team[static_cast<size_t>(i)].Get() == onField && onField) a = i;
    int next = static_cast<int>(order.size()) - 2;
    for (int i = 1; i <= n && next >= 0; ++i) {
        sky::SceneObject* member = team[static_cast<size_t>((a + i) % n)].Get();
        if (!member || member == onField) continue;
        order[static_cast<size_t>(next--)] = member;
    }
    return order;
}

bool PlayerController::OrderMatches() const {
    const auto order = BuildDisplayOrder();
    for (size_t i = 0; i < characterFrames.size(); ++i)
        if (characterFrames[i].hero.Get() != order[i].Get()) return false;
    return true;
}

void PlayerController::RefreshTeamFrames(bool forceOrder) {
    if (!BindCharacterFrames() || !Manager()) return;
    sky::SceneObject* onField = Manager()->player.Get();
    // Must come before a rebuild, which may give the last frame to another hero. The check on the
    // mapped hero keeps one hero's fill from being stored under another right after a switch.
    if (mappedCurrentPlayer && mappedCurrentPlayer.Get() == onField) CaptureCurrentEnergy(onField);
    if (forceOrder || mappedCurrentPlayer.Get() != onField || !OrderMatches()) RebuildFrameOrder();
    for (auto& f : characterFrames) UpdateFrame(f);
}

void PlayerController::RebuildFrameOrder() {
    if (!Manager() || characterFrames.empty()) return;
    const auto order = BuildDisplayOrder();
    for (size_t i = 0; i < characterFrames.size(); ++i) {
        CharacterFrameBinding& f = characterFrames[i];
        f.hero = order[i];
        sky::SceneObject* hero = f.hero.Get();
        if (sky::SceneObject* root = f.root.Get()) root->SetActive(hero != nullptr);
        if (!hero) continue;
        // Defaults fill gaps only, so a reported or captured fraction survives each reorder.
        if (!characterEnergyRatios.count(f.hero)) characterEnergyRatios[f.hero] = GetDefaultEnergyRatio(hero);
        // A null sprite is not stored, so the lookup is tried again at the next rebuild, for
        // instance once the HUD exists.
        if (!characterEnergySprites.count(f.hero))
            if (sky::SpritePtr s = GetDefaultEnergySprite(hero)) characterEnergySprites[f.hero] = s;
        ShowEnergy(f, hero);
    }
    // From here on the last frame's fill counts as this hero's, which lets RefreshTeamFrames
    // capture from it.
    mappedCurrentPlayer = Manager()->player;
}

// The stored fraction (or the hero's own) and sprite into the frame's energy fill.
void PlayerController::ShowEnergy(CharacterFrameBinding& frame, sky::SceneObject* hero) {
    sky::Image* fill = frame.energyFill.Get();
    if (!fill) return;
    auto r = characterEnergyRatios.find(hero);
    fill->SetFillAmount(Clamp01(r != characterEnergyRatios.end() ? r->second : GetDefaultEnergyRatio(hero)));
    auto s = characterEnergySprites.find(hero);
    sky::SpritePtr sprite = s != characterEnergySprites.end() ? s->second : GetDefaultEnergySprite(hero);
    if (sprite) fill->sprite = sprite;
    fill->SetVerticesDirty();
}

void PlayerController::UpdateFrame(CharacterFrameBinding& frame) {
    sky::SceneObject* hero = frame.hero.Get();
    Mainbehavier* m = hero ? hero->GetComponent<Mainbehavier>() : nullptr;
    if (!m) return;
    if (sky::Image* fill = frame.healthFill.Get()) {
        // A maximum of 0 shows an empty bar instead of dividing by zero; 150 of 200 gives 0.75.
        fill->SetFillAmount(m->MaxHealth > 0 ? Clamp01(GetDisplayedCharacterHealth(*m) / m->MaxHealth) : 0.0f);
        fill->color.a = 1;
    }
    gamemanager* gm = Manager();
    if (!gm || gm->player.Get() != hero) ShowEnergy(frame, hero);  // the hero on the field writes its own
    // Has to run before the tint below, because it sets the portrait back to white. That reset
    // also removes the grey from a hero who is no longer fallen.
    UpdateFramePortrait(frame, hero);
    // A fallen hero stays in its frame until its body is gone, greyed out so
    // the player sees at a glance who can no longer be switched to.
    const bool fallen = m->HasFallen();
    if (sky::Image* fill = frame.energyFill.Get()) fill->color.a = fallen ? kFallenEnergyAlpha : 1;
    if (sky::Image* portrait = frame.portrait.Get(); portrait && fallen) portrait->color = kFallenPortraitTint;
}

void PlayerController::UpdateCharacterFrame(sky::SceneObject* hero) {
    if (!hero || !BindCharacterFrames()) return;
    gamemanager* gm = Manager();
    // An outdated mapping is rebuilt first, or the search below could miss the hero or find it in
    // its old frame.
    if (gm && (mappedCurrentPlayer.Get() != gm->player.Get() || !OrderMatches())) RebuildFrameOrder();
    for (auto& f : characterFrames)
        if (f.hero.Get() == hero) {
            UpdateFrame(f);
            return;
        }
}

void PlayerController::UpdatePortrait(sky::SceneObject* hero) {
    if (!BindCharacterFrames()) return;
    CharacterFrameBinding& last = characterFrames.back();
    last.hero = hero;
    UpdateFramePortrait(last, hero);
}

// Takes the remembered image, else the child of that name, else creates one, so repeated calls
// reuse a single image. Without hero info, a sprite or a portrait root the frame is left
// untouched.
void PlayerController::UpdateFramePortrait(CharacterFrameBinding& frame, sky::SceneObject* hero) {
    HeroInfoPtr info = GetHeroInfo(hero);
    sky::Transform* root = frame.portraitRoot.Get();
    if (!info || !info->sprite || !root) return;
    sky::Image* image = frame.portrait.Get();
    if (!image)
        if (sky::Transform* t = root->Find(kPortraitImageName)) image = t->gameObject()->GetComponent<sky::Image>();
    if (!image) {
        sky::SceneObject* o = sky::SceneObject::Create(kPortraitImageName, root);
        o->GetOrAddComponent<sky::RectTransform>()->Stretch();
        image = o->AddComponent<sky::Image>();
        // The portrait is only a picture and must not catch pointer events meant for what lies
        // under it.
        image->raycastTarget = false;
    }
    frame.portrait = image;
    image->sprite = info->sprite;
    image->color = sky::Color::White();
    image->preserveAspect = true;
    image->SetVerticesDirty();
    HeroPortraitFraming::ApplyHeadCrop(image, portraitScale, portraitYOffset);
    image->gameObject()->SetActive(true);
    image->transform()->SetAsLastSibling();
    // Whatever else sits under the portrait root is hidden, leaving the hero's picture alone.
    for (sky::Transform* child : root->children())
        if (child != image->transform()) child->gameObject()->SetActive(false);
}

// --- reports ---

void PlayerController::ReportCharacterHealth(sky::SceneObject* hero) {
    if (!hero) return;
    ++m_healthReports;
    RefreshTeamFrames(false);
    UpdateCharacterFrame(hero);
}

void PlayerController::ReportCharacterEnergy(sky::SceneObject* hero, float ratio) {
    if (!hero) return;
    // NaN passes through a clamp unchanged, so it is turned into 0 first.
    characterEnergyRatios[hero] = Clamp01(std::isnan(ratio) ? 0.0f : ratio);
    UpdateCharacterFrame(hero);
}

void PlayerController::ReportCharacterEnergySprite(sky::SceneObject* hero, sky::SpritePtr sprite) {
    // A null sprite is ignored, keeping the one already stored.
    if (!hero || !sprite) return;
    characterEnergySprites[hero] = std::move(sprite);
    UpdateCharacterFrame(hero);
}

// Reads the last frame without checking whose it is, so the caller must know that it currently
// belongs to this hero.
void PlayerController::CaptureCurrentEnergy(sky::SceneObject* hero) {
    if (!hero || !BindCharacterFrames()) return;
    sky::Image* fill = characterFrames.back().energyFill.Get();
    if (!fill) return;
    characterEnergyRatios[hero] = Clamp01(fill->fillAmount());
    if (fill->sprite) characterEnergySprites[hero] = fill->sprite;
}

// The last frame's fill. What is written to it is stored for the mapped hero at the next
// RefreshTeamFrames.
sky::Image* PlayerController::GetCurrentEnergyBar() {
    if (!BindCharacterFrames()) return nullptr;
    return characterFrames.back().energyFill.Get();
}

CreatureBuffCollection* PlayerController::CurrentBuff() const {
    Mainbehavier* m = TeamCombatContext::CurrentCharacter();
    return m ? m->creatureBuffs.get() : nullptr;
}

// --- the current health bar ---

void PlayerController::RefreshCurrentHealthBar() {
    sky::SceneObject* hero = HeroOnField();
    Mainbehavier* m = hero ? hero->GetComponent<Mainbehavier>() : nullptr;
    ::HealthBar* bar = healthbar.Get();
    if (!m || !bar) return;
    Player = hero;
    const float larger = std::max(std::fabs(bar->maxHealth()), std::fabs(m->MaxHealth));
    // Relative tolerance, so rounding noise does not reset the maximum: at 1000 a difference up to
    // about 0.001 is ignored. The second term keeps it above zero when both values are 0.
    const float tolerance = std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
    if (std::fabs(bar->maxHealth() - m->MaxHealth) > tolerance) bar->setMaxHealth(m->MaxHealth);
    health = GetDisplayedCharacterHealth(*m);
    bar->setHealth(health);
}

// --- static queries ---

float PlayerController::GetDisplayedCharacterHealth(const Mainbehavier& m) {
    if (m.Initialized != 0) return m.health;
    return m.health <= 0 && m.MaxHealth > 0 ? m.MaxHealth : m.health;
}

HeroInfoPtr PlayerController::GetHeroInfo(sky::SceneObject* hero) {
    if (!hero) return nullptr;
    if (HeroInfoPtr own = PlayerScript::InfoOf(*hero)) return own;
    // A hero without its own data: the one team selection committed for it.
    HeroInfoPtr selected;
    HeroManager::TryGetSelectedHeroInfo(hero, selected);
    return selected;
}

// Tries the sources in order, and an empty optional passes on to the next. PlayerBodyEnergy is
// divided by 100, so 40 becomes 0.4, while the other two are taken as fractions already. With no
// source the result is 0.
float PlayerController::GetDefaultEnergyRatio(sky::SceneObject* hero) {
    if (!hero) return 0.0f;
    if (Controlable* body = hero->GetComponent<Controlable>()) return Clamp01(body->TeamEnergyRatio());
    if (PlayerBodyEnergy)
        if (std::optional<float> energy = PlayerBodyEnergy(*hero)) return Clamp01(*energy / 100);
    if (OlderBodyTeamEnergyRatio)
        if (std::optional<float> ratio = OlderBodyTeamEnergyRatio(*hero)) return Clamp01(*ratio);
    return 0.0f;
}

// The HUD's sprite at the hero's own energy-bar index, once both exist.
sky::SpritePtr PlayerController::GetDefaultEnergySprite(sky::SceneObject* hero) {
    HeroInfoPtr info = GetHeroInfo(hero);
    InGameUI* hud = InGameUI::instance.Get();
    return info && hud ? hud->GetEbarSprite(info->energyBarSpriteIndex) : nullptr;
}

sky::Transform* PlayerController::FindChildRecursive(sky::Transform* root, std::string_view name) {
    return root ? root->FindDeep(name) : nullptr;
}

// Null when the object is missing or has no Image, so users of the bound fills test them first.
sky::Image* PlayerController::FindNamedImage(sky::Transform* root, std::string_view name) {
    sky::Transform* t = FindChildRecursive(root, name);
    return t ? t->gameObject()->GetComponent<sky::Image>() : nullptr;
}

/*
 * Computes each part's whole look from the effect's age rather than stepping it from the last
 * frame, so Animate can run at any moment, even twice in one frame. The rest poses taken at
 * creation are the base that travel, sway and spin are added to. While the game is paused or a
 * panel holds the input, age stands still and so does the picture.
 */
#include "game/combat/element/element_reaction_fx_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

void ElementReactionFxPlayer::RemapRefs(sky::RefRemap& remap) {
    for (Part& p : parts) remap(p.sprite);
}

void ElementReactionFxPlayer::CreationStep() {
    m_restPositions.clear();
    m_restRotations.clear();
    // A part without a sprite still gets an entry, which keeps both lists in step with the indices
    // of parts. The poses must be read before Animate moves anything.
    for (const Part& p : parts) {
        sky::SpriteRenderer* r = p.sprite.Get();
        m_restPositions.push_back(r ? r->transform()->localPosition() : sky::Vec3{});
        m_restRotations.push_back(r ? r->transform()->localRotation() : sky::Quat::Identity());
    }
    Animate();
}

void ElementReactionFxPlayer::FrameStep() {
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    age += sky::Time::DeltaTime();
    Animate();
    if (age >= lifetime) sky::Destroy(gameObject());
}

void ElementReactionFxPlayer::SetElementTint(sky::Color color) {
    float s = std::clamp(elementTintStrength, 0.0f, 1.0f);
    // Blends from white to the colour by strength: a red of 0.2 at strength 0.5 gives 0.6. Alpha
    // stays 1, so the parts' own fades are untouched.
    tint = sky::Color(1 + (color.r - 1) * s, 1 + (color.g - 1) * s, 1 + (color.b - 1) * s, 1);
    Animate();
}

void ElementReactionFxPlayer::Animate() {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].sprite) AnimatePart(parts[i], i);
}

void ElementReactionFxPlayer::AnimatePart(Part& part, size_t index) {
    sky::SpriteRenderer* r = part.sprite.Get();
    float t = std::clamp((age - part.delay) / std::max(part.duration, 0.01f), 0.0f, 1.0f);
    float k = part.progress.Evaluate(t);
    float lt = std::max(0.0f, age - part.delay);
    if (!part.frames.empty()) {
        size_t count = part.frames.size();
        // At t = 1 the floor equals the count, hence the cap: with four frames, 0.5 picks index 2
        // and 1 picks index 3, not 4.
        r->SetSprite(part.frames[std::min(count - 1, static_cast<size_t>(std::floor(t * count)))]);
    }
    r->SetEnabled(age >= part.delay && t < 1);
    float w = std::sin(2 * std::numbers::pi_v<float> * part.swayFrequency * lt);
    float pulse = 1 + w * part.scalePulse;
    sky::Transform* tr = r->transform();
    tr->SetLocalScale(sky::Vec3::Lerp(part.startScale, part.endScale, k) * pulse);
    sky::Vec3 rest = index < m_restPositions.size() ? m_restPositions[index] : sky::Vec3{};
    sky::Quat restRot = index < m_restRotations.size() ? m_restRotations[index] : sky::Quat::Identity();
    tr->SetLocalPosition(rest + part.travel * k + part.sway * w);
    tr->SetLocalRotation(restRot * sky::Quat::Euler(0, 0, part.rotationSpeed * lt));
    sky::Color c = tint * sky::Color::Lerp(part.startColor, part.endColor, t);
    if (part.fadeIn > 0) c.a *= std::clamp((age - part.delay) / part.fadeIn, 0.0f, 1.0f);
    r->color = c;
}

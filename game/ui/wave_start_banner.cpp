/*
 * Runs a banner from a single clock, m_elapsed: Show sets it to zero, FrameStep advances it and
 * turns it into an alpha and a sideways offset, and Hide sets it to infinity, which IsVisible
 * reads as hidden. Alpha and position change only through Place, which adds the offset to the
 * resting position read in CreationStep, so CreationStep has to run before Show.
 */
#include "game/ui/wave_start_banner.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/team/gamemanager.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void WaveStartBanner::CreationStep() {
    m_group = gameObject()->GetComponent<sky::CanvasGroup>();
    if (!m_group.Get()) m_group = gameObject()->AddComponent<sky::CanvasGroup>();
    m_rect = gameObject()->GetComponent<sky::RectTransform>();
    if (sky::RectTransform* rect = m_rect.Get()) m_restingPosition = rect->anchoredPosition();
    // A banner never takes a click meant for what lies under it.
    m_group->interactable = false;
    m_group->blocksRaycasts = false;
    Hide();
}

void WaveStartBanner::RemapRefs(sky::RefRemap& remap) {
    Behaviour::RemapRefs(remap);
    remap(waveNumber, waveTitle, waveCaption);
    remap(m_group, m_rect);
}

void WaveStartBanner::Hide() {
    m_elapsed = std::numeric_limits<float>::infinity();
    Place(0, 0);
}

void WaveStartBanner::Show(int wave, int /*total*/) {
    if (sky::RichLabel* number = waveNumber.Get()) number->text = sky::FormatNumber(wave, "00");
    if (sky::RichLabel* title = waveTitle.Get()) title->text = sky::Format(kTitleFormat, wave);
    if (sky::RichLabel* caption = waveCaption.Get()) caption->text = kCaption;
    m_elapsed = 0;
    ++PresentationCount;
    // Starts at alpha 0 and the full slide distance, so nothing flashes at the resting place
    // before the first FrameStep.
    Place(0, kSlideDistance);
}

void WaveStartBanner::FrameStep() {
    if (!IsVisible() || gamemanager::IsGameplayPaused()) return;
    m_elapsed += sky::Time::DeltaTime();
    if (!IsVisible()) {
        Hide();
        return;
    }
    // With the default 2.4 s, fade stays 0 until 2.16 s; at 2.28 s it is 0.5, giving alpha 0.5 and
    // an offset of -12.
    const float fade = Clamp01((m_elapsed - visibleDuration + kFadeSeconds) / kFadeSeconds);
    const float t = Clamp01(m_elapsed / kSlideSeconds);
    const float ease = 3 * t * t - 2 * t * t * t;
    Place((1 - fade) * ease, (1 - ease) * kSlideDistance - kDriftDistance * fade);
}

void WaveStartBanner::Place(float alpha, float offsetX) {
    if (sky::CanvasGroup* group = m_group.Get()) group->alpha = alpha;
    if (sky::RectTransform* rect = m_rect.Get()) rect->SetAnchoredPosition(m_restingPosition + sky::Vec2{offsetX, 0});
}

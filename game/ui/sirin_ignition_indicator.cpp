#include "game/ui/sirin_ignition_indicator.h"

#include "game/combat/mainbehavier.h"

void SirinIgnitionIndicator::Bind(Mainbehavier* target, std::function<int()> readStacks) {
    m_target = target;
    m_readStacks = std::move(readStacks);
    if (m_badge.IsSet()) return;  // built once
    sky::SceneObject* badge = sky::SceneObject::Create(kBadgeName, transform());
    badge->SetActive(false);
    m_badge = badge;
}

bool SirinIgnitionIndicator::HasStacks() const { return m_readStacks && m_readStacks() > 0; }

void SirinIgnitionIndicator::FrameStep() {
    m_shownStacks = m_readStacks ? m_readStacks() : 0;
    if (sky::SceneObject* b = m_badge.Get()) b->SetActive(m_shownStacks > 0);
}

#include "engine/anim/anim_module.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace sky {

void AnimModule::Register(Animator& a) {
    // Kept in creation order, so re-enabling an animator does not move it in the frame.
    Ref<Animator> r(&a);
    auto it = std::lower_bound(m_animators.begin(), m_animators.end(), r);
    if (it == m_animators.end() || *it != r) m_animators.insert(it, r);
}

void AnimModule::Unregister(Animator& a) {
    Ref<Animator> r(&a);
    m_animators.erase(std::remove(m_animators.begin(), m_animators.end(), r), m_animators.end());
}

void AnimModule::Animate(float delta, float unscaledDelta) {
    // A copy: events may enable, disable or destroy animators.
    std::vector<Ref<Animator>> list = m_animators;
    for (const Ref<Animator>& r : list) {
        Animator* a = r.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : delta);
    }
    m_animators.erase(std::remove_if(m_animators.begin(), m_animators.end(),
                                     [](const Ref<Animator>& r) { return !r.Alive(); }),
                      m_animators.end());
}

}  // namespace sky

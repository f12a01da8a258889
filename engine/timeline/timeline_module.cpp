/*
 * Holds the directors to advance and steps them once per animation pass. The list stays sorted and
 * free of duplicates, which the binary search in Register relies on.
 */
#include "engine/timeline/timeline_module.h"

#include <algorithm>

#include "engine/timeline/playable_director.h"

namespace sky {

void TimelineModule::Register(PlayableDirector& d) {
    Ref<PlayableDirector> r(&d);  // kept in creation order
    auto it = std::lower_bound(m_directors.begin(), m_directors.end(), r);
    if (it == m_directors.end() || *it != r) m_directors.insert(it, r);
}

void TimelineModule::Unregister(PlayableDirector& d) {
    Ref<PlayableDirector> r(&d);
    m_directors.erase(std::remove(m_directors.begin(), m_directors.end(), r), m_directors.end());
}

void TimelineModule::Animate(float delta, float unscaledDelta) {
    // Iterates a copy because Advance may register or unregister directors, which would invalidate
    // iterators into the member list. Handles, not raw pointers, let the loop skip a director
    // destroyed earlier in the pass.
    std::vector<Ref<PlayableDirector>> list = m_directors;
    for (const Ref<PlayableDirector>& r : list) {
        PlayableDirector* d = r.Get();
        if (!d || !d->isActiveAndEnabled() || d->timeUpdateMode == DirectorUpdateMode::Manual) continue;
        d->Advance(d->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDelta : delta);
    }
    m_directors.erase(std::remove_if(m_directors.begin(), m_directors.end(),
                                     [](const Ref<PlayableDirector>& r) { return !r.Alive(); }),
                      m_directors.end());
}

}  // namespace sky

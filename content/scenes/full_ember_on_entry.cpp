#include "content/scenes/full_ember_on_entry.h"

#include "engine/core/engine.h"
#include "game/heroes/phainon/phainon.h"

namespace content {

// A benched 白厄 has not set himself up yet; he is filled the frame after he
// first takes the field.
void FullEmberOnEntry::FrameStep() {
    for (白厄* kit : sky::FindObjectsOfType<白厄>()) {
        if (!kit->Started() || !m_filled.insert(kit->GetInstanceID()).second) continue;
        kit->Add_Resource(白厄::kEmberLimit - kit->Ember);
    }
}

}  // namespace content

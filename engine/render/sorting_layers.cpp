/*
 * Keeps one process-wide list in which a layer's index is its draw position and its id is a
 * separate, stored number. Renderers store the id, and Value turns it into the position used for
 * sorting.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/render_module.h"

namespace sky {

namespace {
struct Layer {
    int id;
    std::string name;
};
std::vector<Layer>& Order() {
    static std::vector<Layer> layers = {{0, "Default"}, {1, "ground"}, {2, "Entity"}, {3, "Front"}, {4, "UI"}};
    return layers;
}
}  // namespace

int SortingLayers::NameToID(std::string_view name) {
    for (const Layer& l : Order())
        if (l.name == name) return l.id;
    return -1;
}

std::string SortingLayers::IDToName(int id) {
    for (const Layer& l : Order())
        if (l.id == id) return l.name;
    return {};
}

int SortingLayers::Value(int id) {
    const auto& o = Order();
    for (size_t i = 0; i < o.size(); ++i)
        if (o[i].id == id) return static_cast<int>(i);
    // Position 0 is where Default sits, so unknown ids draw with it.
    return 0;
}

bool SortingLayers::IsValid(int id) { return !IDToName(id).empty(); }

int SortingLayers::Add(std::string_view name) {
    if (int id = NameToID(name); id >= 0) return id;
    int next = 0;
    // One above the highest id in use, so no existing id is repeated: with the defaults 0 to 4,
    // the first added layer gets 5.
    for (const Layer& l : Order()) next = std::max(next, l.id + 1);
    Order().push_back({next, std::string(name)});
    return next;
}

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::string> out;
    for (const Layer& l : Order()) out.push_back(l.name);
    return out;
}

void SortingLayers::ResetToDefaults() { Order() = {{0, "Default"}, {1, "ground"}, {2, "Entity"}, {3, "Front"}, {4, "UI"}}; }

}  // namespace sky

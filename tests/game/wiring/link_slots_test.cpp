// The game's own set-up (the registration and launch hooks the executable runs)
// fills every link slot whose class exists. A slot may stay empty only while the
// class it waits for is not built; that class is named here, and the entry goes
// when the class lands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/link_slot.h"
#include "tests/game/wiring/real_setup.h"

namespace {

namespace fs = std::filesystem;

// Slot -> the class it waits for.
const std::map<std::string_view, std::string_view>& Awaiting() {
    static const std::map<std::string_view, std::string_view> awaiting = {
    };
    return awaiting;
}

// Filled slots whose answer still lacks a class not yet built: the slot is
// filled for the classes that exist, and the rest of its answer waits.
const std::map<std::string_view, std::string_view>& PartlyAwaiting() {
    static const std::map<std::string_view, std::string_view> partly = {
    };
    return partly;
}

TEST(Wiring, EverySlotIsFilledOrWaitsForAClassNotYetBuilt) {
    // Checked before the first frame: a slot is filled at registration or launch,
    // not when a scene happens to hold its class.
    wiring::RealSetup game({}, 0);
    std::set<std::string_view> seen;
    std::string unfilled, stale;
    for (const sky::LinkSlotBase* slot : sky::LinkSlotBase::All()) {
        seen.insert(slot->SlotName());
        const bool listed = Awaiting().count(slot->SlotName()) > 0;
        if (!slot->Filled() && !listed) unfilled += "\n  " + std::string(slot->SlotName());
        if (slot->Filled() && listed)
            stale += "\n  " + std::string(slot->SlotName()) + " (filled: take it off the list)";
    }
    for (const auto& [name, waitsFor] : Awaiting())
        if (!seen.count(name)) stale += "\n  " + std::string(name) + " (no such slot)";
    for (const sky::LinkSlotBase* slot : sky::LinkSlotBase::All())
        if (PartlyAwaiting().count(slot->SlotName()) && !slot->Filled())
            unfilled += "\n  " + std::string(slot->SlotName()) + " (its built half must be filled)";
    for (const auto& [name, waitsFor] : PartlyAwaiting())
        if (!seen.count(name)) stale += "\n  " + std::string(name) + " (no such slot)";
    EXPECT_TRUE(unfilled.empty()) << "empty slots the game's set-up should fill:" << unfilled;
    EXPECT_TRUE(stale.empty()) << "stale entries of the waiting list:" << stale;
}

// A slot declared as a bare std::function would escape the check above.
TEST(Wiring, EveryStaticFunctionSlotOfTheGameIsALinkSlot) {
    const char* root = std::getenv("SKY_SOURCE_DIR");
    ASSERT_TRUE(root) << "the test runs with SKY_SOURCE_DIR set by CTest";
    const std::regex bare(R"(static\s+(inline\s+)?std::function<)");
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / "game")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::regex_search(line, bare))
                found += "\n  " + entry.path().lexically_relative(root).string() + ":" + std::to_string(n);
    }
    EXPECT_TRUE(found.empty()) << "declare these as sky::LinkSlot:" << found;
}

} // namespace

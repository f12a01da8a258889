#pragma once
// How every hero body finds the combat HUD's buttons and shows them ready: the
// first UI image among the objects tagged "Q" (ultimate) or "E" (skill), whose
// parent's animator has the states "Activate" (ready) and "Default".
#include <string_view>

namespace sky {
class Image;
}

class CombatButtons {
public:
    static constexpr const char* kUltimateTag = "Q";
    static constexpr const char* kSkillTag = "E";
    static constexpr const char* kReadyState = "Activate";
    static constexpr const char* kNotReadyState = "Default";

    static sky::Image* FirstImageTagged(std::string_view tag);
    // Nothing without a button or a parent animator.
    static void PlayState(sky::Image* button, bool ready);
};

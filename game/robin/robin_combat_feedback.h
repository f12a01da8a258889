#pragma once
// What a Robin attack sounds on the music: the next note of the written melody.
class RobinCombatFeedback {
public:
    static void WaterPiano();
};

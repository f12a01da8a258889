#pragma once
// The named sound record that combatants and the audio manager keep in lists.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace sky {
class AudioSource;
}  // namespace sky

struct Audio {
    enum class Type { heavyattack = 0, ability = 1, attack = 2, skill = 3, hited = 4, sword = 5 };

    std::string name;  // a name that begins with "Miliastra" marks a swing sound
    sky::AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    sky::Ref<sky::AudioSource> source;  // kept in the record; nothing reads it
    Type type = Type::attack;
};

#pragma once
// A text given to the game as an asset (dialogue, a music score), made by content.
#include <string>

namespace sky {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace sky

/*
 * Appends the name as given; a repeated name is stored again.
 */
#include "game/stages/dialogue/story_data.h"

void StoryData::add(const std::string& name) { _StoryName.push_back(name); }

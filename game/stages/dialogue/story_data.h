#pragma once
// The record of the stories already told: the names of the cut-scene
// timelines that have played to their end, in order. The game manager holds
// one (shared by the exploration scenes); nothing reads it yet.
#include <string>
#include <vector>

class StoryData {
public:
    std::vector<std::string> _StoryName;

    void add(const std::string& name);
};

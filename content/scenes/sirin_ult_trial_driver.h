#pragma once
// The driver of the ultimate's presentation trial. When the Ultimate key goes
// down it freezes the enemies through the presentation and then gives the
// kit's cues at fixed delays ("Portal", "Mirror", "Prepare", "Cut",
// "Finish"); the cut's handler resumes the enemies and counts. It writes the
// "trial" report: the cues given, the handler's calls, the presentation's
// counters and the enemies' positions at the pause and at the resume.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class SirinUltPresentation;

namespace content {

class SirinUltTrialDriver : public sky::Behaviour {
    SKY_COMPONENT(SirinUltTrialDriver)

public:
    struct Cue {
        float at;          // seconds after the key went down
        const char* name;  // "Enter" is the pause on entering the ultimate
    };
    static const std::vector<Cue>& Schedule();

    sky::Ref<SirinUltPresentation> presentation;
    std::vector<sky::Ref<sky::SceneObject>> enemies;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void Give(const std::string& cue, SirinUltPresentation& show);
    std::vector<sky::Vec2> EnemyPositions() const;
    nlohmann::ordered_json Report() const;

    float m_startedAt = -1;
    size_t m_next = 0;
    int m_cutCalls = 0;
    int m_writer = -1;
    std::vector<std::string> m_given;
    std::vector<sky::Vec2> m_atPause, m_atResume;
};

}  // namespace content

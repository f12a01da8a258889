#pragma once
// Reads the Robin music's text scores: numbered notation, one token a note.
//
//   # a comment (also after leading blanks)
//   [melody]            piano only: exactly this line, or "[ultimate]"
//   5:1 3 0:0.5 5+#:1.5
//
// A token is a degree 0 to 7 (0 a rest) with markers ("+" an octave up; on the
// piano also "-" an octave down unless "+" is there, and "#" a semitone up),
// then ":" and a length in beats ("." decimals, locale-independent; piano
// tokens without one last half a beat). A token that breaks this (no degree,
// an empty note part, a length that is not a finite non-negative decimal, a
// harmonica token without a length) is skipped and counted, never trusted.
#include <string_view>
#include <vector>

// One piano note: semitones from the sample's own pitch, its beats.
struct RobinPianoNote {
    int semitone = 0;
    float beats = 0.5f;
    bool rest = false;
};

// One harmonica note: the playback-rate ratio of the sample and its seconds.
struct RobinHarmonicaNote {
    float pitch = 1;
    float seconds = 0;
    bool rest = false;
};

class RobinScoreReader {
public:
    static constexpr float BeatSeconds = 60.0f / 116.0f;

    struct Piano {
        std::vector<RobinPianoNote> melody;
        std::vector<RobinPianoNote> ultimate;
        int skipped = 0;  // malformed tokens
    };
    struct Harmonica {
        std::vector<RobinHarmonicaNote> notes;
        int skipped = 0;
    };

    static Piano ReadPiano(std::string_view text);
    static Harmonica ReadHarmonica(std::string_view text);
    // One token; false when it is skipped.
    static bool PianoToken(std::string_view token, RobinPianoNote& out);
    static bool HarmonicaToken(std::string_view token, RobinHarmonicaNote& out);
    // Beats of a section, rests included.
    static float Beats(const std::vector<RobinPianoNote>& notes);
    // Seconds of a harmonica score, rests included.
    static float Seconds(const std::vector<RobinHarmonicaNote>& notes);
};

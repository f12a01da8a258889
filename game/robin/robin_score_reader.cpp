/*
 * Turns score text into notes in stages: lines, then tokens, then a degree with markers and
 * length, then the pitch and duration of the instrument. Split holds the grammar both instruments
 * share, and the two token methods add what differs. A bad token raises the skipped count and
 * reading goes on with the next one. Tokens are views into the caller's text, but the finished
 * notes hold plain values and do not need it any more.
 */
#include "game/robin/robin_score_reader.h"

#include <cmath>
#include <functional>

#include "engine/core/parse.h"

namespace {

// Semitones of the major scale above degree 1, indexed by degree; entry 0 only fills the place of
// the rest.
constexpr int kDegreeSemitones[8] = {0, 0, 2, 4, 5, 7, 9, 11};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Every content line, trimmed; comments and blank lines left out.
void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& visit) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a newline. Adding 1 to npos would wrap to 0 and read the same
        // text for ever, hence the separate case.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Only a leading "#" makes a comment; further along the line it belongs to a token, as in
        // "5+#:1.5".
        if (line.empty() || line.front() == '#') continue;
        visit(line);
    }
}

void ForEachToken(std::string_view line, const std::function<void(std::string_view)>& visit) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) visit(line.substr(i, j - i));
        i = j;
    }
}

// Digits with at most one "." and at least one digit: nothing else is a length.
bool ReadLength(std::string_view text, float& beats) {
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    float v = 0;
    // The scan above has already refused signs, exponents and words such as "nan"; the finite
    // check is for digit runs too large for a float. On failure beats keeps its old value.
    if (!digit || !sky::TryParse(text, v) || !std::isfinite(v) || v < 0) return false;
    beats = v;
    return true;
}

struct Token {
    int degree = 0;
    std::string_view markers;
    bool hasLength = false;
    float beats = 0.5f;
};

bool Split(std::string_view token, Token& out) {
    const size_t colon = token.find(':');
    const std::string_view note = token.substr(0, colon);
    if (note.empty() || note.front() < '0' || note.front() > '7') return false;
    out.degree = note.front() - '0';
    out.markers = note.substr(1);
    out.hasLength = colon != std::string_view::npos;
    if (!out.hasLength) return true;
    std::string_view length = token.substr(colon + 1);
    // A second colon ends the length, so "5:1:9" lasts 1 beat, while "5:" leaves it empty and
    // fails.
    length = length.substr(0, length.find(':'));
    return ReadLength(length, out.beats);
}

bool Has(std::string_view markers, char c) { return markers.find(c) != std::string_view::npos; }

}  // namespace

bool RobinScoreReader::PianoToken(std::string_view token, RobinPianoNote& out) {
    Token t;
    if (!Split(token, t)) return false;
    // Subtracting 7 makes degree 5 the sample's own pitch: "5" gives 0, "1" gives -7 and "5+#"
    // gives 0 + 12 + 1 = 13.
    int semitone = kDegreeSemitones[t.degree] - 7;
    if (Has(t.markers, '+')) semitone += 12;
    else if (Has(t.markers, '-')) semitone -= 12;
    if (Has(t.markers, '#')) semitone += 1;
    out = {semitone, t.hasLength ? t.beats : 0.5f, t.degree == 0};
    return true;
}

bool RobinScoreReader::HarmonicaToken(std::string_view token, RobinHarmonicaNote& out) {
    Token t;
    if (!Split(token, t) || !t.hasLength) return false;
    const int semitone = kDegreeSemitones[t.degree] + (Has(t.markers, '+') ? 12 : 0) - 7;
    // Twelve semitones double the playback rate: "5+" gives 2 and "1" about 0.67. At 116 beats a
    // minute, 2 beats last about 1.03 s.
    out = {std::exp2(static_cast<float>(semitone) / 12.0f), t.beats * BeatSeconds, t.degree == 0};
    return true;
}

RobinScoreReader::Piano RobinScoreReader::ReadPiano(std::string_view text) {
    Piano score;
    // Tokens ahead of any section line go to the melody, and a section named again is continued,
    // not restarted.
    std::vector<RobinPianoNote>* section = &score.melody;
    ForEachLine(text, [&](std::string_view line) {
        if (line == "[melody]") section = &score.melody;
        else if (line == "[ultimate]") section = &score.ultimate;
        else
            ForEachToken(line, [&](std::string_view token) {
                RobinPianoNote note;
                if (PianoToken(token, note)) section->push_back(note);
                else ++score.skipped;
            });
    });
    return score;
}

RobinScoreReader::Harmonica RobinScoreReader::ReadHarmonica(std::string_view text) {
    Harmonica score;
    ForEachLine(text, [&](std::string_view line) {
        ForEachToken(line, [&](std::string_view token) {
            RobinHarmonicaNote note;
            if (HarmonicaToken(token, note)) score.notes.push_back(note);
            else ++score.skipped;
        });
    });
    return score;
}

float RobinScoreReader::Beats(const std::vector<RobinPianoNote>& notes) {
    float beats = 0;
    for (const RobinPianoNote& n : notes) beats += n.beats;
    return beats;
}

float RobinScoreReader::Seconds(const std::vector<RobinHarmonicaNote>& notes) {
    float seconds = 0;
    for (const RobinHarmonicaNote& n : notes) seconds += n.seconds;
    return seconds;
}

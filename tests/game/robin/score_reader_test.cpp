/*
 * Checks the reader that turns written tunes into notes, from a lone token up to a whole text. A
 * piano token gives a semitone counted from the digit 5, a length in beats and a rest flag, while
 * a harmonica token gives a pitch factor and seconds. The last test passes texts of several lines
 * through both readers and checks where notes land, what is skipped and how the lengths add up.
 */
#include "game/robin/robin_score_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(RobinScoreReader, PianoTokensFollowTheNotation) {
    struct Row {
        const char* token;
        bool read;
        int semitone;
        float beats;
        bool rest;
    } rows[] = {
        {"5+#:1.5", true, 13, 1.5f, false}, {"3", true, -3, 0.5f, false}, {"1#", true, -6, 0.5f, false},
        {"5-+:2", true, 12, 2, false},      {"5-:1", true, -12, 1, false}, {"0:1", true, -7, 1, true},
        {"5:1:7", true, 0, 1, false},       {"7##++:0.25", true, 17, 0.25f, false}, {"5:.5", true, 0, 0.5f, false},
        {"8:1", false}, {"x", false}, {"|", false}, {":1", false}, {"5:", false}, {"5:abc", false},
        {"5:-1", false}, {"5:nan", false}, {"5:inf", false}, {"5:1e2", false}, {"5:+1", false}, {"5: 1", false},
        {"5:1.2.3", false}, {"5:.", false},
    };
    // Digits are scale steps measured from 5, so 3 is -3 and 7 is 4. A repeated mark counts once
    // and a later octave mark replaces an earlier one: 7##++ is 4 + 1 + 12 = 17, and 5-+ is 12.
    // Without a colon the length is half a beat; text after a second colon is ignored.
    for (const Row& r : rows) {
        RobinPianoNote note;
        ASSERT_EQ(RobinScoreReader::PianoToken(r.token, note), r.read) << r.token;
        if (!r.read) continue;
        EXPECT_EQ(note.semitone, r.semitone) << r.token;
        EXPECT_FLOAT_EQ(note.beats, r.beats) << r.token;
        EXPECT_EQ(note.rest, r.rest) << r.token;
    }
    RobinPianoNote note;
    EXPECT_FALSE(RobinScoreReader::PianoToken(std::string(10000, '9'), note));
    EXPECT_FALSE(RobinScoreReader::PianoToken("5:" + std::string(10000, '1'), note));  // beyond a float
    EXPECT_TRUE(RobinScoreReader::PianoToken("5" + std::string(10000, '+'), note));
    EXPECT_EQ(note.semitone, 12);
}

TEST(RobinScoreReader, HarmonicaKnowsOnlyTheOctaveMarkerAndNeedsALength) {
    RobinHarmonicaNote sharp, plain, up;
    ASSERT_TRUE(RobinScoreReader::HarmonicaToken("5#:1", sharp));
    ASSERT_TRUE(RobinScoreReader::HarmonicaToken("5:1", plain));
    EXPECT_FLOAT_EQ(sharp.pitch, plain.pitch);
    EXPECT_FLOAT_EQ(plain.pitch, 1);
    ASSERT_TRUE(RobinScoreReader::HarmonicaToken("5+:2", up));
    EXPECT_FLOAT_EQ(up.pitch, 2);
    EXPECT_NEAR(up.seconds, 1.034f, 1e-3f);
    RobinHarmonicaNote low;
    // The minus is accepted but has no effect: 1 lies 7 semitones under 5, and the factor stays at
    // 2^(-7/12), about 0.667.
    ASSERT_TRUE(RobinScoreReader::HarmonicaToken("1-:1", low));
    EXPECT_NEAR(low.pitch, std::exp2(-7.0f / 12), 1e-6f);
    EXPECT_FALSE(RobinScoreReader::HarmonicaToken("5", low));
    EXPECT_FALSE(RobinScoreReader::HarmonicaToken(":1", low));
}

TEST(RobinScoreReader, LinesCommentsAndSections) {
    const std::string text =
        "1:1 2:1\r\n"
        "   # an indented comment 9:9\n"
        "\t\n"
        "[ultimate]\n"
        "3:2\tx 0:1\r\n"
        "[Melody]\n"
        "[melody]\n"
        "4:1\n"
        "  [ultimate]  \n"
        "5:1";
    const RobinScoreReader::Piano score = RobinScoreReader::ReadPiano(text);
    ASSERT_EQ(score.melody.size(), 3u);  // before any section, then appended
    EXPECT_EQ(score.melody[2].semitone, -2);
    ASSERT_EQ(score.ultimate.size(), 3u);
    EXPECT_TRUE(score.ultimate[1].rest);
    EXPECT_EQ(score.ultimate[2].semitone, 0);
    EXPECT_EQ(score.skipped, 2);  // "x" and "[Melody]"
    EXPECT_FLOAT_EQ(RobinScoreReader::Beats(score.ultimate), 4);

    // Section names mean nothing here, so the heading is skipped and the notes around it still
    // count: 1 + 2 + 1 beats, the rest included.
    const RobinScoreReader::Harmonica h = RobinScoreReader::ReadHarmonica("# tune\n5:1 [melody] 0:2\n6:1");
    ASSERT_EQ(h.notes.size(), 3u);
    EXPECT_EQ(h.skipped, 1);
    EXPECT_NEAR(RobinScoreReader::Seconds(h.notes), 4 * RobinScoreReader::BeatSeconds, 1e-5f);
}

}  // namespace

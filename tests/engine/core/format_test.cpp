// Number formatting and parsing, invariant culture.
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/parse.h"

using namespace sky;

namespace {

struct FloatCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(FormatTest, CustomAndStandardFormatsOfFractions) {
    // Halves round away from zero (2.5 to 3, -2.5 to -3), and rounding works on the printed
    // decimal digits: 1.005 is stored slightly below that value, yet gives 1.01. A negative number
    // that rounds to zero loses its sign, as -0.4 does. The percent sign in a format multiplies by
    // 100, so 0.256 reads 26%.
    const FloatCase cases[] = {
        {25.6, "0000", "0026"},      {3.14159, "0.00", "3.14"},    {2.5, "0", "3"},
        {3.5, "0", "4"},             {-2.5, "0", "-3"},            {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},     {7, "00", "07"},              {123, "00", "123"},
        {0.05, "0.0", "0.1"},        {-0.4, "0", "0"},             {9.96, "0.0", "10.0"},
        {0.5, "#.0", ".5"},          {1234567, "#,0", "1,234,567"}, {0.256, "0%", "26%"},
        {12, "'x'0", "x12"},         {12.345, "0.0#", "12.35"},    {12.3, "0.0#", "12.3"},
        {12345.67, "N1", "12,345.7"}, {12345.67, "N0", "12,346"},  {1234.5, "N", "1,234.50"},
        {2.25, "F1", "2.3"},         {2, "F1", "2.0"},             {-0.01, "F1", "0.0"},
        {7, "D2", "07"},             {0.5, "P0", "50 %"},          {1234.5678, "G3", "1230"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(FormatTest, FloatArgumentsRoundOnTheDigitsTheyPrintWith) {
    // 0.15f is 0.1500000059604645 as a double: both read "0.2" at one decimal,
    // while 2.675f (2.6749999523) prints as 2.675 and so rounds up.
    EXPECT_EQ(FormatNumber(0.15f, "0.0"), "0.2");
    EXPECT_EQ(FormatNumber(2.675f, "0.00"), "2.68");
    EXPECT_EQ(FormatNumber(25.6f, "0000"), "0026");
}

TEST(FormatTest, IntegersTakeDigitAndHexFormats) {
    struct Case {
        long long value;
        const char* format;
        const char* expected;
    };
    // The sign is not counted in the width, so -5 with D3 is -005. In hex, -1 gives eight F
    // digits, the 32-bit pattern, although the value is a long long. The case of X sets the case
    // of the digits.
    const Case cases[] = {{5, "D2", "05"},       {-5, "D3", "-005"},     {123, "D2", "123"},
                          {1234567, "N0", "1,234,567"}, {255, "X", "FF"}, {255, "x4", "00ff"},
                          {-1, "X", "FFFFFFFF"}, {42, "0.0", "42.0"},    {42, "", "42"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(FormatTest, GeneralTextIsShortestRoundTripWithoutExponentBelow1e15) {
    struct Case {
        float value;
        const char* expected;
    };
    // The text is the shortest that reads back as the same float, so 0.1f gives 0.1 while
    // 0.59999996f needs all its digits. Negative zero prints without its sign.
    const Case cases[] = {{12.5f, "12.5"}, {100, "100"},   {0.1f, "0.1"},       {-3, "-3"},
                          {-0.0f, "0"},    {1e-5f, "0.00001"}, {123456.7f, "123456.7"}, {1e15f, "1E+15"},
                          {0.59999996f, "0.59999996"}, {6.6666665f, "6.6666665"}};
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.expected) << c.value;
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(NAN), "NaN");
    EXPECT_EQ(ToText(-INFINITY), "-Infinity");
}

TEST(FormatTest, CompositeFormatsFillHolesAndKeepBadOnesWithAWarning) {
    EXPECT_EQ(Format("{0} / {1:00}", 3, 7), "3 / 07");
    EXPECT_EQ(Format("{0:0}%", 49.5f), "50%");
    EXPECT_EQ(Format("货币不足，需要 {0}", 150), "货币不足，需要 150");
    EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), "b"), "bab");
    // Doubled braces stand for one literal brace, so the outer pairs stay around the filled hole.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    // A positive width aligns to the right and a negative one to the left, padded with spaces to
    // four characters.
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    EXPECT_EQ(Format("{0:F1} s", 2.25), "2.3 s");
    EXPECT_EQ(Format("{0}", true), "True");
    LogCapture log;
    // Hole 2 has no argument and the second hole is never closed; both stay in the text as
    // written, with one warning for the whole call.
    EXPECT_EQ(Format("{2} and {0", 1), "{2} and {0");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(FormatTest, UnknownStandardFormatFallsBackToPlainTextWithAWarning) {
    LogCapture log;
    EXPECT_EQ(FormatNumber(1.5, "Q2"), "1.5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(ParseTest, WholeTextMustBeANumberInRange) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // 2147483647 is the largest 32-bit int; one more is refused instead of wrapping. Spaces around
    // the number are accepted, trailing letters are not.
    const Case ints[] = {{"42", true, 42},      {" -7 ", true, -7},       {"+3", true, 3},
                         {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"12a", false, 0},
                         {"", false, 0},        {"1.5", false, 0},        {"+-1", false, 0}};
    for (const auto& c : ints) {
        // A marker that no case parses to: it has to survive a failed parse, because TryParse
        // writes its output only on success.
        int out = -99;
        EXPECT_EQ(TryParse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -99) << c.text;
    }
    float f = 0;
    EXPECT_TRUE(TryParse("0.5", f));
    EXPECT_EQ(f, 0.5f);
    EXPECT_TRUE(TryParse("1e3", f));
    EXPECT_EQ(f, 1000.0f);
    // Beyond the range of a float, whose largest value is about 3.4e38, so it is refused instead
    // of becoming infinity.
    EXPECT_FALSE(TryParse("1e99", f));
    EXPECT_FALSE(TryParse("nan", f));
    EXPECT_FALSE(TryParse("1,5", f));
    EXPECT_EQ(ParseInt("x", 9), 9);
    EXPECT_EQ(ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(Parse<double>("0.25"), 0.25);
    EXPECT_FALSE(Parse<int>("").has_value());
}

}  // namespace

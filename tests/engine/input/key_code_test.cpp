/*
 * Pins the numbers, names and parsing rules of the engine's key codes. A sample of constants is
 * compared with literal numbers, so renumbering one of them fails a test. The whole table is then
 * walked to show that its order is strict and that each entry parses back from its name and from
 * its decimal number. Last come numbers and texts that must be refused.
 */
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

#include <string>

using namespace sky;

TEST(KeyCodes, DefaultBindingsHaveTheirStoredNumbers) {
    struct Case {
        KeyCode key;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {KeyCode::A, 97, "A"},          {KeyCode::D, 100, "D"},         {KeyCode::W, 119, "W"},
        {KeyCode::S, 115, "S"},         {KeyCode::Mouse0, 323, "Mouse0"}, {KeyCode::E, 101, "E"},
        {KeyCode::Q, 113, "Q"},         {KeyCode::LeftShift, 304, "LeftShift"}, {KeyCode::F, 102, "F"},
        {KeyCode::Space, 32, "Space"},  {KeyCode::C, 99, "C"},          {KeyCode::Escape, 27, "Escape"},
        {KeyCode::Return, 13, "Return"}, {KeyCode::RightShift, 303, "RightShift"},
        {KeyCode::RightAlt, 307, "RightAlt"}, {KeyCode::LeftAlt, 308, "LeftAlt"},
        {KeyCode::Mouse1, 324, "Mouse1"}, {KeyCode::Mouse6, 329, "Mouse6"}, {KeyCode::Alpha1, 49, "Alpha1"},
        {KeyCode::Alpha7, 55, "Alpha7"}, {KeyCode::M, 109, "M"},       {KeyCode::J, 106, "J"},
        {KeyCode::UpArrow, 273, "UpArrow"}, {KeyCode::F1, 282, "F1"},   {KeyCode::F15, 296, "F15"},
        {KeyCode::Keypad0, 256, "Keypad0"}, {KeyCode::Backspace, 8, "Backspace"}, {KeyCode::None, 0, "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.number) << c.name;
        EXPECT_EQ(KeyCodes::Name(c.key), c.name);
        EXPECT_TRUE(KeyCodes::IsDefined(c.number)) << c.name;
    }
}

TEST(KeyCodes, TableIsAscendingAndEveryNameParsesBack) {
    auto all = KeyCodes::All();
    // A fatal check, because front() and back() below need a table that is not empty.
    ASSERT_GT(all.size(), 100u);
    EXPECT_EQ(all.front(), KeyCode::None);
    EXPECT_EQ(all.back(), KeyCode::Mouse6);
    // Strictly less, so a duplicated number fails as well as a wrong order.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(static_cast<int>(all[i - 1]), static_cast<int>(all[i]));
    for (KeyCode k : all) {
        EXPECT_EQ(KeyCodes::Parse(KeyCodes::Name(k)), k) << KeyCodes::Name(k);
        EXPECT_EQ(KeyCodes::Parse(std::to_string(static_cast<int>(k))), k);
    }
}

TEST(KeyCodes, UndefinedNumbersAndNamesAreRejected) {
    // Letters carry their lowercase codes (A is 97), so 65 and 90 are undefined. 322 and 330 sit
    // just outside the run from Mouse0 (323) to Mouse6 (329).
    for (int n : {-1, 1, 65, 90, 128, 255, 297, 314, 320, 322, 330, 100000}) {
        EXPECT_FALSE(KeyCodes::IsDefined(n)) << n;
        EXPECT_FALSE(KeyCodes::Parse(std::to_string(n))) << n;
    }
    // Name falls back to "None" for an undefined number, so the name alone cannot tell it from
    // KeyCode::None; IsDefined can.
    EXPECT_EQ(KeyCodes::Name(static_cast<KeyCode>(65)), "None");
    // The whole text has to match: a leading space, a trailing letter and hexadecimal are refused,
    // while the case of letters is ignored.
    for (const char* text : {"", "Shift", "Mouse7", " A", "97x", "0x61"}) EXPECT_FALSE(KeyCodes::Parse(text)) << text;
    EXPECT_EQ(KeyCodes::Parse("leftshift"), KeyCode::LeftShift);
    EXPECT_EQ(KeyCodes::Parse("a"), KeyCode::A);
}

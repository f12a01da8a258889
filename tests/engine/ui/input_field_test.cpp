// Text entry: validation, length limit, keys and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;

namespace {

// Checks a text field by focusing it, feeding it characters or key presses, and comparing its
// text, selection and events with fixed values. SetUp ties the field to a label and a placeholder,
// and its two listeners append reported strings to changes and ends, so a test can compare the
// order of notifications as well as the final text. Input arrives by two routes: AppendInput acts
// at once, while injected keys, injected text and played scripts need an engine tick to reach the
// field.
struct InputFieldTest : sky::test::UITest {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
    void SetUp() override {
        UITest::SetUp();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* rt = MakeRect("Field", static_cast<RectTransform*>(nullptr), {120, 20});
        label = MakeRect("Text", rt)->gameObject()->AddComponent<Text>();
        placeholder = MakeRect("Placeholder", rt)->gameObject()->AddComponent<Text>();
        field = rt->gameObject()->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](std::string s) { ends.push_back(s); });
    }
    // The engine outlives this fixture's lists: a field still focused ends its
    // edit when the engine takes it down.
    void TearDown() override {
        // Both listeners capture this and write into the fixture's vectors, so they are cut while
        // those vectors still exist.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    // Spends two frames, one with the key down and one with it up, so that a second call with the
    // same key counts as a new press. A modifier injected before the call stays held through both
    // frames.
    void Key(KeyCode k) {
        Input::InjectKey(k, true);
        engine.Tick(1.0f / 60);
        Input::InjectKey(k, false);
        engine.Tick(1.0f / 60);
    }
};

struct TypedCase {
    const char* name;
    InputField::ContentType type;
    // Zero sets no limit: the decimal case keeps four characters with it.
    int limit;
    const char* typed;
    const char* expect;
};

class TypedCases : public InputFieldTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedCases, KeepsOnlyWhatTheTypeAllows) {
    const TypedCase& c = GetParam();
    field->contentType = c.type;
    field->characterLimit = c.limit;
    field->ActivateInputField();
    field->AppendInput(c.typed);
    EXPECT_EQ(field->text(), c.expect);
    // Code assigning text obeys the same rules.
    field->SetText(c.typed);
    // The field already holds the expected text here, so an equal result also shows that SetText
    // replaces the content and does not add to it.
    EXPECT_EQ(field->text(), c.expect);
}

// A minus sign survives only in first place: "-4-5" gives "-45", while "12a-3" loses both the
// letter and the sign. A second decimal point is dropped, but the digits after it stay. The limit
// counts characters, not bytes: the three kept CJK characters take nine bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCases,
    ::testing::Values(TypedCase{"integer", InputField::ContentType::IntegerNumber, 9, "12a-3", "123"},
                      TypedCase{"integer_sign", InputField::ContentType::IntegerNumber, 9, "-4-5", "-45"},
                      TypedCase{"integer_limit", InputField::ContentType::IntegerNumber, 9, "1234567890", "123456789"},
                      TypedCase{"decimal", InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14"},
                      TypedCase{"standard_cjk_limit", InputField::ContentType::Standard, 3, "知更鸟原", "知更鸟"},
                      TypedCase{"alphanumeric", InputField::ContentType::Alphanumeric, 0, "a_b 1!", "ab1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, KeysEditAndReturnEndsTheEdit) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->ActivateInputField();
    // Focus alone does not hide the placeholder; it goes once the field has text.
    EXPECT_TRUE(placeholder->enabled());
    field->AppendInput("125");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(label->text, "125");
    // The caret stands after "125", at 3. The arrow moves it to 2, so Backspace removes the 2 in
    // the middle and leaves "15".
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "15");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // AppendInput reports after each accepted character, hence three entries for "125". Moving the
    // caret and pressing Return add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "125", "15"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"15"}));
    field->AppendInput("9");  // not focused: ignored
    EXPECT_EQ(field->text(), "15");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndIsConsumed) {
    field->SetTextWithoutNotify("7");
    EXPECT_TRUE(changes.empty());
    field->ActivateInputField();
    field->AppendInput("8");
    // Injected directly and not through Key, whose second frame would clear the press before
    // GetKeyDown could be asked about it.
    Input::InjectKey(KeyCode::Escape, true);
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // later readers this frame see no press
    EXPECT_EQ(field->text(), "7");
    // Cancelling still ends the edit, and the listener gets the restored text, not the typed 8.
    EXPECT_EQ(ends, (std::vector<std::string>{"7"}));
}

// Text typed on the keyboard reaches the field through the frame's input
// string: only while it is focused, replacing the text focusing selected.
TEST_F(InputFieldTest, TypedTextFillsOnlyTheFocusedField) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 9;
    field->SetText("1000");
    Input::InjectText("2500");
    engine.Tick(1.0f / 60);
    EXPECT_EQ(field->text(), "1000") << "an unfocused field takes no typing";

    field->ActivateInputField();
    // Focusing selected all four characters, which is why the next typing replaces "1000" where it
    // would otherwise extend it.
    EXPECT_EQ(field->selectionBegin(), 0);
    EXPECT_EQ(field->selectionEnd(), 4);
    Input::InjectText("2500");
    engine.Tick(1.0f / 60);
    EXPECT_EQ(field->text(), "2500");
    EXPECT_EQ(label->text, "2500");
    EXPECT_FALSE(field->HasSelection());
    EXPECT_EQ(field->caretPosition(), 4);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(field->text(), "2500") << "a frame's typing goes in once";
}

TEST_F(InputFieldTest, RecordedTextEventsTypeIntoTheField) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->SetText("1000");
    field->ActivateInputField();
    // The leading numbers are frames counted from Play. Frame 0 replaces the selected "1000" with
    // 25. In frame 1 nothing is selected, so the text goes in at the caret, and the integer filter
    // drops the x of 0x0, leaving 00 to add.
    InputScriptPlayer::Play(InputScript::Parse("0 text 25\n1 text 0x0\n"));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(field->text(), "25");
    engine.Tick(1.0f / 60);
    EXPECT_EQ(field->text(), "2500");
}

TEST_F(InputFieldTest, HidingAFocusedFieldEndsItsEdit) {
    field->SetText("1000");
    field->ActivateInputField();
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    // The end is reported even though nothing was typed during the edit.
    EXPECT_EQ(ends, (std::vector<std::string>{"1000"}));
    field->gameObject()->SetActive(true);
    Input::InjectText("7");
    engine.Tick(1.0f / 60);
    EXPECT_EQ(field->text(), "1000") << "shown again, it waits for a click";
}

// Shift extends the selection from the caret, Ctrl+A takes everything, and
// typing or deleting replaces the selected characters.
TEST_F(InputFieldTest, SelectionRangesFollowShiftAndAreReplaced) {
    // With this off, focusing puts the caret behind the last character and selects nothing, which
    // gives the arrow keys a known start.
    field->onFocusSelectAll = false;
    field->SetText("12345");
    field->ActivateInputField();
    EXPECT_EQ(field->caretPosition(), 5);
    EXPECT_FALSE(field->HasSelection());
    // Shift stays down over both arrow presses: the caret goes from 5 to 3 while the other end of
    // the selection stays at 5.
    Input::InjectKey(KeyCode::LeftShift, true);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Input::InjectKey(KeyCode::LeftShift, false);
    EXPECT_EQ(field->selectionBegin(), 3);
    EXPECT_EQ(field->selectionEnd(), 5);
    field->AppendInput("9");
    EXPECT_EQ(field->text(), "1239");

    Key(KeyCode::Home);
    Input::InjectKey(KeyCode::LeftShift, true);
    Key(KeyCode::RightArrow);
    Input::InjectKey(KeyCode::LeftShift, false);
    Key(KeyCode::RightArrow);  // collapses onto the selection's end
    EXPECT_FALSE(field->HasSelection());
    // Without a selection the arrow would have moved the caret from 1 to 2.
    EXPECT_EQ(field->caretPosition(), 1);

    Input::InjectKey(KeyCode::LeftControl, true);
    Key(KeyCode::A);
    Input::InjectKey(KeyCode::LeftControl, false);
    EXPECT_EQ(field->selectionEnd() - field->selectionBegin(), 4);
    // With a selection, Backspace removes the whole range, here all of "1239", and not one
    // character.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
}

}  // namespace

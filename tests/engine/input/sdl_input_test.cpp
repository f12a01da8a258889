// The SDL translation, fed with hand-made SDL events (no window, no video).
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace sky;

namespace {

// The event is zeroed first, so fields not set here read as 0. A nonzero repeat marks the key-down
// events that SDL sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// Coordinates are in the event space, with y growing downwards. SDL sets which to
// SDL_TOUCH_MOUSEID on mouse events it makes up from a touch.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions from 0 to 1 with y downwards, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SdlInput is used through static calls, so its state outlives a test. Resetting on both sides
// keeps held fingers and the screen mapping from leaking into the next one.
struct SdlInputTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        SdlInput::Reset();
        // An event space of 640 x 360, filled by the view, shown on a 320 x 180 screen: event
        // coordinates are halved and y is flipped.
        SdlInput::SetScreenMapping({640, 360, 0, 0, 640, 360, 320, 180});
    }
    void TearDown() override { SdlInput::Reset(); }
    void Send(const SDL_Event& e) { SdlInput::HandleEvent(&e); }
};

}  // namespace

TEST(SdlKeycodes, MapToTheLegacyNumbers) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    const Case cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_1, KeyCode::Alpha1},
        {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt}, {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_F15, KeyCode::F15},       {SDLK_KP_0, KeyCode::Keypad0},  {SDLK_KP_5, KeyCode::Keypad5},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_UP, KeyCode::UpArrow}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete}, {SDLK_TAB, KeyCode::Tab},
        {SDLK_VOLUMEUP, KeyCode::None}, {SDLK_UNKNOWN, KeyCode::None},
    };
    // Keys without a counterpart, such as volume up, come out as None.
    for (const Case& c : cases) EXPECT_EQ(SdlInput::FromSdlKeycode(c.sym), c.key) << c.sym;
}

TEST_F(SdlInputTest, KeysReachInputAndRepeatsAreNoNewPress) {
    Send(Key(SDL_KEYDOWN, SDLK_w));
    // Events sent between frames show up in Input after the next Tick, so each Send is followed by
    // one before anything is checked.
    engine.Tick(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    Send(Key(SDL_KEYDOWN, SDLK_w, 1));
    engine.Tick(0.016f);
    // The repeat leaves the key held without counting as a second press.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Send(Key(SDL_KEYUP, SDLK_w));
    engine.Tick(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(SdlInputTest, MouseIsMappedToScreenPixelsFromTheBottomLeft) {
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0));
    engine.Tick(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // The top left corner of the event space is the top of a screen that counts y from the bottom,
    // hence y 180.
    EXPECT_EQ(Input::MousePosition(), (Vec2{0, 180}));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 640;
    move.motion.y = 360;
    Send(move);
    // Were the echo not dropped, the pointer would move to (5, 175) and button 0 would read as
    // held.
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));  // a touch's echo
    engine.Tick(0.016f);
    EXPECT_EQ(Input::MousePosition(), (Vec2{320, 0}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // A flipped wheel reports the opposite sign, so y 1 has to arrive as -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    engine.Tick(0.016f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), -1.0f);
}

TEST_F(SdlInputTest, FingersGetSmallIdsAndFreedIdsAreReused) {
    // SDL's finger ids can be any number; Input hands out the lowest free small id instead, here 0
    // and then 1.
    Send(Finger(SDL_FINGERDOWN, 987654321, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f));
    engine.Tick(0.016f);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{160, 90}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Fraction (0, 1) is the bottom left corner in SDL's downward y, which is (0, 0) on the
    // screen.
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{0, 0}));
    Send(Finger(SDL_FINGERUP, 987654321, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));  // unknown finger: ignored
    // This frame takes the lifted finger out, which leaves id 0 free for the next one.
    engine.Tick(0.016f);
    Send(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    engine.Tick(0.016f);
    ASSERT_EQ(Input::TouchCount(), 2);
    // The index is not the finger id: finger 42 moved up to index 0 and keeps id 1, while the new
    // finger at index 1 got the freed id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, LetterboxedViewMapsOnlyItsOwnArea) {
    // A 400 x 300 event space with the 320 x 180 screen letterboxed at (40, 60).
    SdlInput::SetScreenMapping({400, 300, 40, 60, 320, 180, 320, 180});
    // The view's bottom left corner in event space: x 40, and y 60 + 180 = 240.
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 240));
    // A finger's fraction covers the whole event space, not the view: 0.5 gives (200, 150), less
    // the offset (40, 60) is (160, 90), and flipping y gives 180 - 90 = 90.
    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    engine.Tick(0.016f);
    EXPECT_EQ(Input::MousePosition(), (Vec2{0, 0}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{160, 90}));
}

TEST_F(SdlInputTest, WindowFocusAndOtherEvents) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The result says whether the event was taken. Resizing, quitting and a null event give false,
    // which leaves them to the caller.
    EXPECT_TRUE(SdlInput::HandleEvent(&e));
    engine.Tick(0.016f);
    EXPECT_FALSE(Input::HasFocus());
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_FALSE(SdlInput::HandleEvent(&e));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // A character of more than one byte, which has to come through InputString whole.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    EXPECT_TRUE(SdlInput::HandleEvent(&text));
    engine.Tick(0.016f);
    EXPECT_EQ(Input::InputString(), "é");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(SdlInput::HandleEvent(&quit));
    EXPECT_FALSE(SdlInput::HandleEvent(nullptr));
}

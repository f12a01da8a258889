#pragma once
// SDL events into the input module. For the window host:
//
//   for each polled SDL_Event e:   sky::SdlInput::HandleEvent(&e);
//   when the window or its letterbox changes:
//                                  sky::SdlInput::SetScreenMapping({...});
//   once per frame, after Tick:    sky::SdlInput::ApplyCursorState(window);
//
// Events are queued into the current engine's Input and take effect at the next
// frame's input poll. SDL's headers stay inside sdl_input.cpp.
#include "engine/input/key_code.h"

namespace sky {

// How SDL's event coordinates map to the game's screen pixels (origin
// bottom-left). A host that sets a renderer logical size of W x H gets mouse
// and finger positions in that logical space from SDL, and passes
// {W, H, 0, 0, W, H, W, H}.
struct ScreenMapping {
    // The extent of the event coordinates: the window size, or the logical size.
    // Finger positions (0..1) are scaled by it.
    int eventWidth = 0, eventHeight = 0;
    // Where the game's screen sits in those coordinates (origin top-left).
    int viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    // The game's screen in pixels.
    int screenWidth = 0, screenHeight = 0;
};

class SdlInput {
public:
    // Takes a const SDL_Event*. True when the event was input (keys, typed text,
    // mouse, wheel, touch, focus, pause); other events are left to the host.
    static bool HandleEvent(const void* sdlEvent);
    // Without a mapping, the window's coordinates are screen pixels (only y flipped).
    static void SetScreenMapping(const ScreenMapping& mapping);
    // Takes an SDL_Window*: confines and hides the cursor as Input asks.
    static void ApplyCursorState(void* sdlWindow);
    // The legacy code of an SDL keycode; None for keys the table lacks.
    static KeyCode FromSdlKeycode(int sdlKeycode);
    // Forgets finger ids and the mapping (tests, a new window).
    static void Reset();
};

}  // namespace sky

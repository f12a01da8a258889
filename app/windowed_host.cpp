// The windowed host: an SDL2 window showing the internal frame scaled with
// nearest filtering (letterboxed to keep 16:9), ticked with real frame time.
// Without a usable display it falls back to a headless run.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "app/host.h"
#include "app/session.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/input/sdl_input.h"
#include "engine/render/render_module.h"

namespace app {

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    ~Window() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The usable area leaves out panels and docks; the window's own title bar is
// not known before it exists, so a scale that fills the area exactly is kept
// only when some room is left for it.
int DisplayScale(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return WindowScaleFor(usable.w, usable.h - 32, width, height);
}

bool Open(Window& w, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back to its offscreen driver without a display: an invisible window running forever.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!IsRealVideoDriver(driver)) {
        SDL_SetError("video driver %s", driver ? driver : "none");
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const int scale = DisplayScale(width, height);
    w.window = SDL_CreateWindow("skyrend", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                                height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) return false;
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return false;
    SDL_RenderSetLogicalSize(w.renderer, width, height);
    return true;
}

// Copies the frame into the streaming texture (re-made when the frame size changes).
void Present(Window& w, const sky::RenderTexture& frame, std::vector<uint8_t>& bytes) {
    if (!w.texture || w.texW != frame.width() || w.texH != frame.height()) {
        if (w.texture) SDL_DestroyTexture(w.texture);
        w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                      frame.height());
        w.texW = frame.width(), w.texH = frame.height();
        SDL_RenderSetLogicalSize(w.renderer, w.texW, w.texH);
        // With a logical size SDL reports pointer positions in frame pixels (top-left origin).
        sky::SdlInput::SetScreenMapping({w.texW, w.texH, 0, 0, w.texW, w.texH, w.texW, w.texH});
    }
    if (!w.texture) return;
    bytes.resize(static_cast<size_t>(w.texW) * w.texH * 4);
    frame.CopyRgba8TopRowFirst(bytes.data(), w.texW * 4);
    SDL_UpdateTexture(w.texture, nullptr, bytes.data(), w.texW * 4);
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
}

// Drains the event queue into the input module; false once the window is closed
// or the system asked to quit (Escape is the game's own key, never a quit).
bool PumpEvents() {
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
        sky::SdlInput::HandleEvent(&e);
    }
    return running;
}

}  // namespace

bool IsRealVideoDriver(const char* name) {
    if (!name || !*name) return false;
    const std::string_view n(name);
    return n != "offscreen" && n != "dummy";
}

int WindowScaleFor(int usableWidth, int usableHeight, int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return 1;
    return std::max(1, std::min(usableWidth / frameWidth, usableHeight / frameHeight));
}

int RunWindowed(const Options& options) {
    auto window = std::make_unique<Window>();
    if (!Open(*window, sky::kInternalWidth, sky::kInternalHeight)) {
        std::fprintf(stderr, "no display (%s); running headless\n", SDL_GetError());
        window.reset();  // the video subsystem is shut before the headless run
        Options o = options;
        o.headless = true;
        return RunHeadless(o);
    }
    Window& w = *window;
    Session session(options);
    if (!session.Start()) return 2;
    // Sound plays through the device when one opens; otherwise the null device keeps mixing.
    session.engine().Module<sky::AudioModule>().OpenDevice();
    sky::SdlInput::Reset();
    std::vector<uint8_t> bytes;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (options.frames < 0 || session.frames() < options.frames) {
        if (!PumpEvents()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        session.Frame(dt);
        sky::SdlInput::ApplyCursorState(w.window);
        Present(w, session.engine().Module<sky::RenderModule>().screen(), bytes);
        if (session.agents().Done(session.engine())) break;
    }
    session.agents().Close(session.engine(), session.frames());
    // A screenshot that was asked for and not written fails the run.
    return session.Finish() ? 0 : 1;
}

}  // namespace app

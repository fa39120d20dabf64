/*
 * Opens the window through SDL, shows finished frames in it and turns its events into calls on the
 * pointer, the keyboard and the application. Device owns the SDL objects, which are made in the
 * order video, window, renderer, texture. Each pump first brings text input in line with the
 * keyboard's typing area and then empties the event queue. The renderer's logical size ties both
 * directions together: it scales the frame to the window and mouse positions back to reference
 * pixels.
 */
#include "engine/draw/display.hpp"

#include "engine/core/application.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/draw/sdl.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/pointer.hpp"

#include <chrono>
#include <thread>

namespace morvex {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x);
constexpr int kHeight = static_cast<int>(kScreenSize.y);
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
const std::string kNoWindow = "Cannot open a window";

/// SDL's video part, started with the hints that it reads as it starts.
class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT, instead of cut to the fixed
        // buffer of SDL_TEXTEDITING.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself SDL ends up with a driver that shows nothing. The environment can still name any.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("There is no display to open a window on");
        // SDL may switch text input on as video starts. It has to be off here to match the empty
        // typingArea that a new Device begins with.
        SDL_StopTextInput();
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* openWindow(const std::string& title) {
    float scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A fit of 1.2 opens at scale 1, one of 1.5 at 1.38, and one of 0.8 at 0.736. If the
        // bounds cannot be had, the scale stays 1.
        const float fit = std::min(desktop.w / kScreenSize.x, desktop.h / kScreenSize.y);
        // Near its own size the picture is sharpest left as it is.
        scale = fit >= 1 && fit < 1.4f ? 1 : fit * kShareOfDesktop;
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The renderer has already scaled a mouse event's coordinates to reference pixels.
Vec2 screenPoint(int x, int y) {
    // The origin moves from the top left to the centre and y turns upwards: (0, 0) becomes
    // (-kScreenSize.x / 2, kScreenSize.y / 2).
    return {x - kScreenSize.x / 2, kScreenSize.y / 2 - y};
}

} // namespace

std::optional<std::string> showErrorBox(const std::string& title, const std::string& message) {
    // Where no display is named, no box was to be had: standard error is all there is.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return std::nullopt;
    // An X server whose last client has just left resets, and drops a connection made meanwhile: the box then fails
    // at once, and comes when it is asked for again a moment later.
    constexpr int kTries = 5;
    for (int tried = 1;; ++tried) {
        // Without a parent the box needs no window, so it can also report that none could be
        // opened.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) {
            return std::nullopt;
        }
        // The fifth failure returns at once, so the waits add up to 0.8 seconds at most.
        if (tried == kTries) return SDL_GetError();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

struct Display::Device {
    // Members are destroyed from the last to the first: the texture goes before its renderer, that
    // before the window, and video stops last. Keep this order.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    // The area SDL was last told of, empty while text input is off.
    std::optional<Rect> typingArea;

    void followTypingArea();
    static void handle(const SDL_Event& event);
    static void handle(const SDL_WindowEvent& event);
    static void handle(const SDL_KeyboardEvent& event);
};

void Display::Device::followTypingArea() {
    // The exchange stores the new area and yields the old one, so SDL is called only on a change,
    // and typingArea is already the new one below.
    if (std::exchange(typingArea, keyboard().typingArea) == keyboard().typingArea) return;
    if (!typingArea) return SDL_StopTextInput();
    const auto inWindow = [&](float x, float y) {
        SDL_Point point;
        SDL_RenderLogicalToWindow(renderer.get(), x + kScreenSize.x / 2, kScreenSize.y / 2 - y, &point.x, &point.y);
        return point;
    };
    // With y up, max.y is the top edge. Taking the top left and then the bottom right corner keeps
    // the width and height positive in the window, where y points down.
    const SDL_Point from = inWindow(typingArea->min.x, typingArea->max.y);
    const SDL_Point to = inWindow(typingArea->max.x, typingArea->min.y);
    const SDL_Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

// A finger arrives as the mouse: SDL follows the first one down.
void Display::Device::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: application().requestQuit(); break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_KEYDOWN: handle(event.key); break;
    case SDL_MOUSEMOTION: pointer().feedMove(screenPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: pointer().feedWheel(event.wheel.preciseY); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) pointer().feedDown(screenPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) pointer().feedUp(screenPoint(event.button.x, event.button.y));
        break;
    case SDL_TEXTINPUT: keyboard().onText.emit(event.text.text); break;
    case SDL_TEXTEDITING: keyboard().onComposition.emit(event.edit.text); break;
    // SDL leaves the extended text to the receiver to free. The temporary owner lives until the
    // end of the statement, so the text outlasts emit, and a listener that wants it longer must
    // copy it.
    case SDL_TEXTEDITING_EXT: keyboard().onComposition.emit(Owned<char, SDL_free>(event.editExt.text).get()); break;
    }
}

void Display::Device::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: application().setPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: application().setPaused(false); break;
    }
}

void Display::Device::handle(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_BACKSPACE: keyboard().onKey.emit(Key::Backspace); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: keyboard().onKey.emit(Key::Enter); break;
    }
}

// Making the Device starts video before the window is opened. If a later step throws, device_ is
// already complete and releases what was made so far.
Display::Display(const std::string& title, const Picture& icon) : device_(std::make_unique<Device>()) {
    Device& device = *device_;
    device.window.reset(orThrow(openWindow(title), kNoWindow));
    SDL_SetWindowMinimumSize(device.window.get(), kWidth / 4, kHeight / 4);
    if (icon.load())
        SDL_SetWindowIcon(device.window.get(), surfaceOver(*icon.bitmap(), SDL_PIXELFORMAT_ARGB8888).get());

    device.renderer.reset(orThrow(SDL_CreateRenderer(device.window.get(), -1, 0), kNoWindow));
    SDL_RenderSetLogicalSize(device.renderer.get(), kWidth, kHeight);
    // Four bytes a pixel with the alpha ignored, and streaming because the whole content is
    // replaced at every frame.
    device.texture.reset(orThrow(
        SDL_CreateTexture(device.renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight),
        kNoWindow));
}

// Defined here because Device must be complete where the unique_ptr deletes it.
Display::~Display() = default;

void Display::pumpEvents() {
    device_->followTypingArea();
    for (SDL_Event event; SDL_PollEvent(&event);) Device::handle(event);
}

void Display::present(const Bitmap& frame) {
    SDL_Renderer* renderer = device_->renderer.get();
    // No rectangle means the whole texture, so the frame must be kWidth by kHeight with its rows
    // packed at four bytes a pixel.
    SDL_UpdateTexture(device_->texture.get(), nullptr, frame.row(0), frame.width() * 4);
    // Also clears the bars, which the copy does not cover.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, device_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

bool Display::isVisible() const {
    return !(SDL_GetWindowFlags(device_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

} // namespace morvex

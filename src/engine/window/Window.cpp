/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into touches, keys and
 * text for the director's input. Each pump first fits the viewport to the frame, because positions
 * are converted through it, then dispatches the waiting events one by one. Text input is switched
 * to match the focused field after each event and once more at the end.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "base/Error.h"
#include "engine/scene/Director.h"

namespace tarn {
namespace {

/// The share of the desktop's free height that a window may take; the rest is for its title bar.
constexpr float kDesktopShare = 0.92f;

// Shrinks in whole steps of the greatest common divisor. For 1280x720 on a free desktop of
// 1280x700, the height allows 0.92 * 700 / 720 = 0.894; the divisor is 80, floor(0.894 * 80) = 71,
// and 71/80 gives 1136x639, exactly 16:9. When SDL cannot tell the bounds, the wanted size stands.
Size fitDesktop(Size wanted) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const float scale = std::min(static_cast<float>(desktop.w) / wanted.width,
                                 kDesktopShare * static_cast<float>(desktop.h) / wanted.height);
    if (scale >= 1) return wanted;
    // Whole multiples of the reduced aspect ratio keep the visible area exactly the design area.
    const auto steps = static_cast<float>(std::gcd(static_cast<int>(wanted.width), static_cast<int>(wanted.height)));
    // At least one step is kept, so a tiny desktop cannot bring the size to zero.
    return wanted * (std::max(std::floor(scale * steps), 1.0f) / steps);
}

Key toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: break;
    }
    // SDL numbers F1 to F12 in a row, so F5 becomes the key four after Key::F1.
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key{static_cast<int>(Key::F1) + (code - SDLK_F1)};
    // SDL sets this bit in the codes of keys that have no character. Other codes pass through
    // unchanged.
    return (code & SDLK_SCANCODE_MASK) != 0 ? Key::Other : Key{code};
}

void keyDown(const SDL_Keysym& key, Input& input) {
    // A paste arrives as typed text, and the V itself is not pressed.
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        // SDL allocates the text and the caller must free it with SDL_free, which the pointer does
        // on every way out.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) input.typeText(clipboard.get());
    } else {
        input.pressKey(toKey(key.sym));
    }
}
}  // namespace

// Owns the window and its context. Either may still be null when it is destroyed, if opening
// failed halfway.
struct Window::Native {
    explicit Native(bool offscreen) {
        // Hints come before the video start, which reads them. With "0" SDL turns an interrupt
        // signal into SDL_QUIT, which makes pumpEvents return false; with "1" signals keep their
        // usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The override priority wins even over a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on: {}", SDL_GetError());
    }
    ~Native() {
        // The context goes before the window that it was made for.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const Options& options) : m_native(std::make_unique<Native>(options.offscreen)) {
    // Without a display SDL falls back to a driver whose windows nobody sees.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        fail("There is no display to open a window on.");
    }
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Size size = options.offscreen ? options.size : fitDesktop(options.size);
    m_native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_native->window) m_native->context = SDL_GL_CreateContext(m_native->window);
    // One test covers both failures: without a window no context is attempted and the pointer
    // stays null.
    if (!m_native->context) fail("OpenGL ES 2 is not available: {}", SDL_GetError());
    // The driver stays loaded until the process ends: unloading it loses memory that it never frees.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetSwapInterval(0);  // the frame pacer keeps the time
    // SDL may start with text input on; m_typing starts as false, and the two must agree.
    SDL_StopTextInput();
}

// Defined here because destroying the pointer needs the complete Native.
Window::~Window() = default;

Size Window::framePixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_native->window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::isShowing() const {
    return (SDL_GetWindowFlags(m_native->window) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::present() {
    SDL_GL_SwapWindow(m_native->window);
}

/// Events come in window points, of which a dense screen has fewer than pixels.
float Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(m_native->window, &width, nullptr);
    // A frame of 2560 pixels in a window of 1280 points gives 2. The lower bound of 1 avoids a
    // division by zero.
    return framePixels().width / static_cast<float>(std::max(width, 1));
}

// SDL counts y downwards from the top, the viewport upwards from the bottom. At 2 pixels per point
// in a frame 1440 high, y = 100 becomes 1440 - 200 = 1240.
Vec2 Window::toWorld(int x, int y, Director& director) const {
    const Vec2 fromTop = Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint();
    return director.viewport().toWorld({fromTop.x, framePixels().height - fromTop.y});
}

bool Window::pumpEvents(Director& director) {
    director.viewport().resize(framePixels());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        dispatch(event, director);
        // Done between events, so that text input is already on for what follows a tap that
        // focused a field.
        followTextFocus(director);
    }
    followTextFocus(director);
    return true;
}

void Window::dispatch(const SDL_Event& event, Director& director) {
    Input& input = director.input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchBegan(toWorld(event.button.x, event.button.y, director));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchEnded(toWorld(event.button.x, event.button.y, director));
            break;
        case SDL_MOUSEMOTION:
            // Movement without the left button held is no touch and is dropped.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.touchMoved(toWorld(event.motion.x, event.motion.y, director));
            break;
        case SDL_MOUSEWHEEL:
            input.wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY, director),
                        {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;
        case SDL_TEXTEDITING: input.compose(event.edit.text); break;
        case SDL_KEYDOWN: keyDown(event.key.keysym, input); break;
        case SDL_KEYUP: input.releaseKey(toKey(event.key.keysym.sym)); break;
        case SDL_WINDOWEVENT:
            // The release may happen where this window does not hear of it, so the touch ends
            // here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.touchCancelled();
            break;
        default: break;
    }
}

void Window::followTextFocus(Director& director) {
    const TextFocus* focus = director.input().textFocus();
    // SDL is told only when focus appears or goes.
    if ((focus != nullptr) == m_typing) return;
    m_typing = focus != nullptr;
    if (!focus) return SDL_StopTextInput();

    // The input method places its candidate list by this rectangle, which SDL wants in window
    // points from the top; hence the flip and the division by the scale.
    const Rect area = director.viewport().toPixels(focus->textArea());
    const auto points = [scale = pixelsPerPoint()](float pixels) { return static_cast<int>(pixels / scale); };
    const SDL_Rect candidates{points(area.x), points(framePixels().height - area.top()), points(area.width),
                              points(area.height)};
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
}

}  // namespace tarn

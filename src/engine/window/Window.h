// The desktop window, or its stand-in without a display: an OpenGL ES 2 context and the source of input.
#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

union SDL_Event;

namespace tarn {

class Director;

class Window {
public:
    struct Options {
        std::string title;
        /// A real window opens smaller, in the same shape, where the desktop has no room for this.
        Size size;
        /// Draws into memory and needs no display.
        bool offscreen = false;
    };

    /// Fails with one line when there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    Size framePixels() const;
    /// Hands waiting events to the director. False once the user has asked to close the window.
    bool pumpEvents(Director& director);
    /// False while it is minimised, when there is no point in drawing.
    bool isShowing() const;
    void present();

private:
    struct Native;

    void dispatch(const SDL_Event& event, Director& director);
    float pixelsPerPoint() const;
    Vec2 toWorld(int x, int y, Director& director) const;
    void followTextFocus(Director& director);

    std::unique_ptr<Native> m_native;
    bool m_typing = false;
};

}  // namespace tarn

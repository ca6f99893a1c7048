#pragma once

#include <functional>
#include <string_view>

#include "desktop/launch/Session.hpp"
#include "desktop/window/Fingers.hpp"
#include "desktop/window/Window.hpp"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace desktop {

/// Plays a session in a window: passes on what the player does, steps at the fixed rate, draws, and
/// sleeps in between.
class MainLoop {
public:
    MainLoop(Window& window, Session& session) : window_(window), session_(session) {}

    /// Hears each pressed key first, by its name ("PageDown"), and answers true to leave the loop.
    std::function<bool(std::string_view key)> leavesAtKey;

    /// Returns when the session has closed, or at such a key. As the session closes the window
    /// is hidden, before the saves are waited for.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void followKeyboardFocus();

    Window& window_;
    Session& session_;
    Fingers fingers_;
    bool typing_ = false;
    bool left_ = false;
};

}  // namespace desktop

#include "desktop/window/MainLoop.hpp"

#include <thread>

#include <SDL.h>

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/standins/services/Reminders.hpp"
#include "desktop/window/Pacer.hpp"
#include "engine/input/Keys.hpp"
#include "engine/native/TextInputs.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

/// How long a minimised window may take to notice a signal.
constexpr int kIdleMillis = 200;

constexpr std::pair<SDL_Keycode, Fingers::Key> kFingerKeys[] = {
    {SDLK_a, Fingers::Key::leftCorner},     {SDLK_d, Fingers::Key::rightCorner},
    {SDLK_SPACE, Fingers::Key::center},     {SDLK_LEFT, Fingers::Key::swipeLeft},
    {SDLK_RIGHT, Fingers::Key::swipeRight}, {SDLK_UP, Fingers::Key::swipeUp},
    {SDLK_DOWN, Fingers::Key::swipeDown},   {SDLK_c, Fingers::Key::pedal},
};

std::optional<Fingers::Key> fingerOf(SDL_Keycode code) {
    for (const auto& [key, finger] : kFingerKeys) {
        if (key == code) return finger;
    }
    return std::nullopt;
}

/// Like all input, typing reaches the game at the start of a step.
void editLater(std::function<void(TextInputs&)> edit) {
    require<Frames>().post([edit = std::move(edit)] { edit(require<TextInputs>()); });
}

void pressEditingKey(SDL_Keycode code) {
    if (code == SDLK_BACKSPACE) editLater(&TextInputs::erase);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) editLater(&TextInputs::pressReturn);
}

}  // namespace

void MainLoop::run() {
    session_.closing = [&window = window_] { window.hide(); };
    SDL_StopTextInput();
    Pacer pacer(Pacer::Clock::now());
    while (!session_.closed() && !left_) {
        SDL_Event event;
        if (!session_.running()) {
            if (SDL_WaitEventTimeout(&event, kIdleMillis)) handle(event);
            session_.idle();
            window_.setNotice(require<Reminders>().waitingAlert());
            pacer = Pacer(Pacer::Clock::now());
            continue;
        }
        std::this_thread::sleep_until(pacer.nextStep());
        while (!left_ && SDL_PollEvent(&event)) {
            handle(event);
        }
        for (int steps = pacer.takeSteps(Pacer::Clock::now()); steps > 0; --steps) {
            fingers_.advance();
            session_.step();
        }
        if (!session_.running()) continue;
        followKeyboardFocus();
        window_.draw();
    }
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return session_.close();
    if (event.type == SDL_WINDOWEVENT) return handleWindow(event.window);
    if (!session_.running()) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT:
            return editLater(
                [text = std::string(event.text.text)](TextInputs& inputs) { inputs.type(text); });
        default: return handleMouse(event);
    }
}

void MainLoop::handleMouse(const SDL_Event& event) {
    const auto pointOf = [this](const auto& mouse) {
        return window_.toContent({mouse.x + 0.5, mouse.y + 0.5});
    };
    if (event.type == SDL_MOUSEMOTION) {
        fingers_.moveMouse(pointOf(event.motion));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        fingers_.pressMouse(pointOf(event.button));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        fingers_.releaseMouse(pointOf(event.button));
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            fingers_.forget();
            session_.suspend();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: session_.resume(); break;
        default: break;
    }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    if (down && typing_) pressEditingKey(code);
    if (event.repeat) return;

    if (down && leavesAtKey && leavesAtKey(SDL_GetKeyName(code))) {
        left_ = true;
    } else if (code == SDLK_ESCAPE) {
        // Both halves at once: a dialog that came or went between them would split the pair.
        if (down) require<Keys>().queueBack();
    } else if (const auto finger = fingerOf(code)) {
        if (!down) fingers_.release(*finger);
        if (down && !typing_) fingers_.press(*finger);
    }
}

void MainLoop::followKeyboardFocus() {
    const bool typing = require<TextInputs>().focused() && !require<Dialogs>().current();
    if (std::exchange(typing_, typing) == typing) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace desktop

#include "desktop/window/Fingers.hpp"

#include <numbers>

#include "engine/display/Screen.hpp"
#include "engine/input/Touches.hpp"

namespace desktop {
namespace {

using Key = Fingers::Key;

constexpr int kMouse = 1;
constexpr Vec2 kCornerInset{50, 100};
constexpr double kSwipeLength = 60;
constexpr int kSwipeSteps = 3;
constexpr Vec2 kPedalCenter = Screen::kCenter + Vec2{0, 121};
constexpr double kPedalRadius = 50;
constexpr int kPedalDegreesPerStep = 12;

constexpr int idOf(Key key) {
    return static_cast<int>(key);
}

std::optional<Vec2> swipeDirection(Key key) {
    switch (key) {
        case Key::swipeLeft: return Vec2{-1, 0};
        case Key::swipeRight: return Vec2{1, 0};
        case Key::swipeUp: return Vec2{0, -1};
        case Key::swipeDown: return Vec2{0, 1};
        default: return std::nullopt;
    }
}

}  // namespace

void Fingers::pressMouse(Vec2 point) {
    begin(kMouse, point);
}

void Fingers::moveMouse(Vec2 point) {
    move(kMouse, point);
}

void Fingers::releaseMouse(Vec2 point) {
    if (down_.erase(kMouse) > 0) require<Touches>().queue(TouchPhase::ended, kMouse, point);
}

void Fingers::press(Key key) {
    begin(idOf(key), startOf(key));
}

void Fingers::release(Key key) {
    if (!swipeDirection(key)) end(idOf(key));
}

void Fingers::advance() {
    for (auto next = down_.begin(); next != down_.end();) {
        auto& [id, finger] = *next++;
        if (id != kMouse) advance(static_cast<Key>(id), finger);
    }
}

void Fingers::advance(Key key, Finger& finger) {
    const int step = finger.steps++;
    if (step == 0) return;
    if (const auto direction = swipeDirection(key)) {
        move(idOf(key), Screen::kCenter + *direction * kSwipeLength * step / kSwipeSteps);
        if (step == kSwipeSteps) end(idOf(key));
    } else if (key == Key::pedal) {
        pedalDegrees_ = (pedalDegrees_ + kPedalDegreesPerStep) % 360;
        move(idOf(key), onPedals());
    } else if (key != Key::center) {
        move(idOf(key), finger.position);
    }
}

Vec2 Fingers::startOf(Key key) const {
    const Bounds screen = require<Screen>().visibleBounds();
    switch (key) {
        case Key::leftCorner: return {screen.xMin + kCornerInset.x, screen.yMax - kCornerInset.y};
        case Key::rightCorner: return {screen.xMax - kCornerInset.x, screen.yMax - kCornerInset.y};
        case Key::pedal: return onPedals();
        default: return Screen::kCenter;
    }
}

Vec2 Fingers::onPedals() const {
    const double angle = pedalDegrees_ * std::numbers::pi / 180;
    return kPedalCenter + Vec2{std::cos(angle), -std::sin(angle)} * kPedalRadius;
}

void Fingers::begin(int id, Vec2 point) {
    auto& touches = require<Touches>();
    end(id);
    while (!touches.multitouch() && !down_.empty()) {
        end(down_.begin()->first);
    }
    down_[id] = {point};
    touches.queue(TouchPhase::began, id, point);
}

void Fingers::move(int id, Vec2 point) {
    const auto found = down_.find(id);
    if (found == down_.end()) return;
    found->second.position = point;
    require<Touches>().queue(TouchPhase::moved, id, point);
}

void Fingers::end(int id) {
    if (const auto lifted = down_.extract(id)) {
        require<Touches>().queue(TouchPhase::ended, id, lifted.mapped().position);
    }
}

}  // namespace desktop

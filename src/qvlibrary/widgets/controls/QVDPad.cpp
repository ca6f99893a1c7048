/*
 * Tracks which finger holds which direction and announces the changes on the shared bus. Touches
 * arrive at `onButtonTouch`, which finds the direction under the finger, compares it with the one
 * that finger holds, and presses, moves or releases. `presses_` is the shared record: it decides
 * which pictures look pressed and which button is repeated. Each new press restarts the hold
 * delay, and when that runs out the refresh timer announces the newest press again and again.
 */
#include "qvlibrary/widgets/controls/QVDPad.hpp"

#include "engine/display/Stage.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/math/Shapes.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

constexpr char kHoldDelayTimer[] = "holdDelayTimerID";
constexpr char kHoldRefreshTimer[] = "holdRefreshTimerID";

}  // namespace

QVDPad::QVDPad(const Params& params)
    : holdDelayTime(params.holdDelayTime), holdRefreshTime(params.holdRefreshTime) {
    if (params.buttons.center) put(newImage(*params.buttons.center));
    left_ = add<DPadButton>(params.buttons.left, kDPadLeft);
    up_ = add<DPadButton>(params.buttons.up, kDPadUp);
    right_ = add<DPadButton>(params.buttons.right, kDPadRight);
    down_ = add<DPadButton>(params.buttons.down, kDPadDown);

    setAnchorChildren(true);
    setAnchor(params.anchorX, params.anchorY);
    if (const auto point = params.referencePoint) {
        setAnchor(convertReferencePointConstantsToAnchor(*point));
    }
    setPosition(params.x, params.y);

    const double margins = 2 * params.padding;
    // Invisible but open to touches, so that gaps between the pictures respond too. Pictures 120
    // wide with a padding of 10 give an area 140 wide.
    const auto touchArea = add<Rect>(0, 0, width() + margins, height() + margins);
    touchArea->setVisible(false);
    touchArea->setHitTestable(true);

    // What a focused button gets bubbles up to here as well.
    touch.add([this](const TouchEvent& event) { return onButtonTouch(event); });
}

Ref<DPadButton> QVDPad::button(std::string_view id) const {
    for (const auto& button : {left_, up_, right_, down_}) {
        if (button->id() == id) return button;
    }
    return nullptr;
}

// Splits the pad into four triangles that meet at the local origin. On a pad of 100 by 100 the
// point (30, -10) is outside the upper one, as it lies further sideways than up, and falls into
// the right one.
Ref<DPadButton> QVDPad::buttonAt(double x, double y) const {
    const Vec2 point = contentToLocal({x, y});
    const double w = width() / 2;
    const double h = height() / 2;
    if (pPointInTriangle(point, {}, {-w, -h}, {w, -h})) return up_;
    if (pPointInTriangle(point, {}, {w, -h}, {w, h})) return right_;
    if (pPointInTriangle(point, {}, {-w, h}, {w, h})) return down_;
    if (pPointInTriangle(point, {}, {-w, -h}, {-w, h})) return left_;
    return nullptr;
}

Ref<DPadButton> QVDPad::heldBy(int touchId) const {
    const auto press = std::ranges::find(presses_, touchId, &Press::touchId);
    return press == presses_.end() ? nullptr : press->button;
}

bool QVDPad::pressButton(DPadButton& button, int touchId) {
    if (heldBy(touchId).get() == &button) return false;
    // Lets go of the finger's former button first, which keeps one entry per finger in `presses_`.
    releaseButton(touchId);
    button.setPressed(true);
    require<Stage>().setFocus(button, touchId);
    presses_.push_back({touchId, refTo(button)});
    resetHoldDelay();
    stopHoldRefresh();
    return true;
}

void QVDPad::releaseButton(int touchId) {
    const auto button = heldBy(touchId);
    if (!button) return;
    std::erase_if(presses_, [&](const Press& press) { return press.touchId == touchId; });
    // Counted after the erasure, so only other fingers keep the button pressed. Two can share one
    // when the second slides onto it.
    button->setPressed(std::ranges::count(presses_, button, &Press::button) > 0);
    require<Stage>().releaseFocus(touchId);
    stopHoldDelay();
    stopHoldRefresh();
    // The fingers still down wait out a full delay before the newest of their presses repeats.
    if (!presses_.empty()) startHoldDelay();
}

void QVDPad::releaseAllButtons() {
    while (!presses_.empty()) {
        releaseButton(presses_.back().touchId);
    }
    // `releaseButton` does nothing without a press, so timers started from outside are stopped
    // here.
    stopHoldDelay();
    stopHoldRefresh();
}

bool QVDPad::onButtonTouch(const TouchEvent& event) {
    using enum DPadEvent::Phase;
    // Looked up before anything is released, since the release erases the entry.
    const auto held = heldBy(event.id);
    if (event.isOver()) {
        releaseButton(event.id);
        if (held) announce(released, *held);
        return true;
    }

    const auto button = buttonAt(event.x, event.y);
    // A finger that slides off the pad keeps its button until it is lifted. A new touch on a
    // button already pressed is ignored, though a sliding finger may join it.
    if (!button || (event.phase == TouchPhase::began && button->pressed())) return true;
    if (button == held) {
        announce(moved, *button);
    } else {
        // A slide from left to up announces left as released, then up as pressed.
        if (held) announce(released, *held);
        pressButton(*button, event.id);
        announce(pressed, *button);
    }
    return true;
}

void QVDPad::announce(DPadEvent::Phase phase, const DPadButton& button) {
    sharedBus().notify(kDPadEvent, {phase, button.id(), this});
}

void QVDPad::refresh() {
    // The repeating timer ends itself here once nothing is held.
    if (presses_.empty()) return stopHoldRefresh();
    const auto newest = presses_.back().button;
    sharedBus().notify(kDPadEvent, {DPadEvent::Phase::pressed, newest->id(), newest.get()});
}

void QVDPad::startHoldDelay() {
    // Without a delay time no timer starts, so a held button is not repeated. With 300 ms and the
    // default refresh time, the delay runs out after 300 ms and `refresh` then runs every 75 ms.
    if (holdDelayTime) startTimer(kHoldDelayTimer, *holdDelayTime, [this] { startHoldRefresh(); });
}

void QVDPad::stopHoldDelay() {
    stopTimer(kHoldDelayTimer);
}

void QVDPad::resetHoldDelay() {
    stopHoldDelay();
    startHoldDelay();
}

void QVDPad::startHoldRefresh() {
    if (!holdRefreshTime) return;
    const auto repeat = [this] { refresh(); };
    startTimer(kHoldRefreshTimer, *holdRefreshTime, repeat, Repeat::forever);
}

void QVDPad::stopHoldRefresh() {
    stopTimer(kHoldRefreshTimer);
}

}  // namespace qv

/*
 * Turns the raw touches on a button's touch area into looks and actions. One finger at a time
 * passes through begin, move and end, and its id and whether it is inside are the state these
 * steps share. In each step the listener answers last, and its answer tells whether the touch
 * stops here.
 */
#include "qvlibrary/widgets/kit/QVButton.hpp"

#include "engine/display/Stage.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"

namespace qv {
namespace {

struct TouchAreaDebug {
    bool visible = false;
};

}  // namespace

KitButton& QVButton::addFeaturesTo(KitButton& button) {
    if (!button.qvbutton_) button.qvbutton_.reset(new QVButton(button));
    return button;
}

KitButton& QVButton::addFeaturesTo(KitButton& button, ButtonConfig config) {
    // A button that already has the features keeps its config, and the one passed in is ignored.
    if (!button.qvbutton_) button.config = std::move(config);
    return addFeaturesTo(button);
}

void QVButton::setDebug(bool debug) {
    require<TouchAreaDebug>().visible = debug;
}

QVButton::QVButton(KitButton& button)
    : button_(button), finalizing_(button.finalize.listen([this] { dropTouch(); })) {
    setupInteraction();
}

void QVButton::setupInteraction() {
    // Comes first because releasing the focus needs the old area. On the first call there is no
    // touch, so the missing area is not used.
    dropTouch();
    removeAndReset(touchArea_);
    touchArea_ = button_.add<Rect>(0, 0, button_.config.width, button_.config.height);
    touchArea_->setFillColor({0.7, 0, 0, 0.6});
    touchArea_->setVisible(require<TouchAreaDebug>().visible);
    touchArea_->setHitTestable(true);
    touching_ =
        touchArea_->touch.listen([this](const TouchEvent& event) { return onTouch(event); });
}

void QVButton::dropTouch() {
    if (touchId_) require<Stage>().releaseFocus(*touchArea_);
    touchId_.reset();
    touchIsInBounds_.reset();
    backKeyLock_.disconnect();
}

bool QVButton::isInBounds(Vec2 contentPoint) const {
    // Measured from the area, which may have been moved: with width 100 and the area at x 20, a
    // local x of 65 becomes 45 and is inside, while 75 becomes 55 and is outside.
    const Vec2 point = button_.contentToLocal(contentPoint) - touchArea_->position();
    return centeredBox({button_.config.width, button_.config.height}).contains(point);
}

void QVButton::cancelTouch(const std::optional<TouchEvent>& event) {
    if (event) {
        // Goes through `onTouch`, which turns down a touch that the button does not hold; the
        // other branch skips that test.
        touchArea_->dispatch(event->withPhase(TouchPhase::cancelled));
    } else {
        end({.phase = TouchPhase::cancelled, .target = touchArea_.get()});
    }
}

bool QVButton::onTouch(const TouchEvent& event) {
    // While a finger is held, only its id counts, so a button made inactive in the middle of a
    // touch still finishes it. An idle one refuses touches that are already over.
    if (touchId_ ? touchId_ != event.id : !active_ || event.isOver()) return false;
    if (event.phase == TouchPhase::began) return begin(event);
    if (event.isOver()) return end(event);

    // A finger that slides on presses the button, and the press may already have ended the touch.
    if (!touchId_) begin(event.withPhase(TouchPhase::began));
    return !touchId_ || move(event);
}

bool QVButton::begin(const TouchEvent& event) {
    const ButtonConfig& config = button_.config;
    require<Stage>().setFocus(*touchArea_, event.id);
    touchId_ = event.id;
    if (!backKeyLock_) backKeyLock_ = backKey().lock(this);
    touchIsInBounds_ = isInBounds(event.position());
    if (*touchIsInBounds_) {
        config.graphics.toPressed()(button_, event);
        config.action.onPress(button_, event);
    }
    return config.action.answer(button_, event);
}

bool QVButton::move(const TouchEvent& event) {
    const ButtonConfig& config = button_.config;
    const bool inside = isInBounds(event.position());
    // Stores the new side and compares the old one: from inside to outside is a crossing, and an
    // unchanged side is a drag.
    if (std::exchange(touchIsInBounds_, inside) == inside) {
        config.action.onDrag(button_, event);
    } else if (inside) {
        config.graphics.toPressed()(button_, event);
        config.action.onCrossToInBounds(button_, event);
    } else {
        config.graphics.toReleased()(button_, event);
        config.action.onCrossToOutBounds(button_, event);
    }
    return config.action.answer(button_, event);
}

bool QVButton::end(const TouchEvent& event) {
    const ButtonConfig& config = button_.config;
    // The local keeps the back key locked until all callbacks below have run.
    const Connection lockUntilDone = std::move(backKeyLock_);
    require<Stage>().releaseFocus(*touchArea_);
    // Cleared before the callbacks, so one that passes this event to `cancelTouch` does not end
    // the touch twice.
    touchId_.reset();

    // The side of the last begin or move decides; the final position is not tested.
    const bool inside = touchIsInBounds_ == true;
    if (event.phase == TouchPhase::cancelled) {
        config.action.onCancel(button_, event);
    } else if (inside) {
        config.action.onReleaseInBounds(button_, event);
    } else {
        config.action.onReleaseOutBounds(button_, event);
    }
    // Outside, the released look already came with the crossing. The touch state is still set
    // here, so a state chosen in `onReleaseInBounds` starts with its pressed look and is released
    // by this line.
    if (inside) config.graphics.toReleased()(button_, event);
    const bool handled = config.action.answer(button_, event);
    touchIsInBounds_.reset();
    return handled;
}

}  // namespace qv

/*
 * Builds a framed box over an optional dimming and carries it through opening and closing. The
 * start arms the back key, grows the box and ends in opened; the close button and the back key
 * lead to finish, which shrinks the box, and leave then takes the popup off the stack and reports
 * it. The active state guards this path: finish clears it first, so later requests return at once.
 * Opening and closing share their tween ids, so one replaces the other.
 */
#include "game/ui/Popup.hpp"

#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace game {
namespace {

// The opening starts from this scale and the closing ends at it.
constexpr double kShrunk = 0.0001;
constexpr Millis kClosingTime = 300ms;

// The closing takes over the opening's ids, which cancels whatever is left of it.
constexpr char kBoxTween[] = "popupBox";
constexpr char kDimTween[] = "popupDim";

}  // namespace

// The signals are read before options is moved from, because the base class is initialised before
// the members.
Popup::Popup(QVContentStack& stack, Options options)
    : QVContent(stack, options.signals), options_(std::move(options)) {
    lockScreenBeneath();
    if (options_.dimmed) {
        background_ =
            put(newBackground({.style = general::background::DarkOverlay()}), centerX(), centerY());
    }
    contentGroup_ = put(make<Group>(), centerX(), centerY());
    box_ = contentGroup_->put(newBox({.style = general::box::Default(),
                                      .x = 0,
                                      .y = options_.boxY,
                                      .width = options_.box.width,
                                      .height = options_.box.height}));
}

Bounds Popup::boxBounds() const {
    // A box of 300 by 200 with boxY 10 gives -150, -90, 150, 110; yMin is the top edge.
    const auto [width, height] = options_.box;
    return {-width / 2, options_.boxY - height / 2, width / 2, options_.boxY + height / 2};
}

Ref<Holder> Popup::addTitle(const std::string& title, double scale) {
    auto holder = newHolder({.style = general::holder::Box, .label = title});
    // The plate's face, between the ribbon's tails.
    Util::fitToWidth(*holder->label(), 160);
    holder->setScale(scale);
    // With the box's top at -100 and a plate 40 high, the centre lies at -100 - 20 + 10 = -110.
    holder->setPosition(0, boxBounds().yMin - holder->contentHeight() / 2 + 10);
    contentGroup_->insert(0, holder);
    return holder;
}

Ref<Group> Popup::addHeader(const ImageStyle& image, const std::string& title, double scale) {
    auto header = make<Group>();
    // Only the image is scaled. The title keeps its font size, so the offsets below are multiplied
    // by the scale themselves.
    header->put(newImage(image))->setScale(scale);
    const auto label = newText({.style = general::text::ShopTitle, .label = title});
    Util::fitToWidth(*header->put(label, 0, -4 * scale), 130);
    header->setPosition(0, boxBounds().yMin - 9 * scale);
    contentGroup_->insert(0, header);
    return header;
}

Ref<WidgetButton> Popup::addCloseButton(double scale) {
    auto button = newButton(ButtonParams{.id = "btClose",
                                         .style = general::button::Close,
                                         .onRelease = [this] { closeButtonEvent(); }});
    button->setScale(scale);
    return contentGroup_->put(button, boxBounds().xMax - 13, boxBounds().yMin + 14);
}

void Popup::borrow(const Ref<DisplayObject>& widget) {
    if (!widget) return;
    // The insert brings the widget above the dimming but also above the box, so the content group
    // is raised again afterwards.
    insert(widget);
    contentGroup_->toFront();
}

void Popup::onStart() {
    // Overwrites whatever was set before the start, so enableBackKey counts only from onOpening
    // on.
    backKeyEnabled_ = options_.backKey == BackKey::atOnce;
    if (options_.backKey == BackKey::atOnce || options_.backKey == BackKey::whenEnabled) {
        holdUntilStop(backKey().insertBackKeyListener([this] {
            if (backKeyEnabled_ && active()) closeButtonEvent();
        }));
    }
    if (options_.animated) {
        contentGroup_->setScale(kShrunk);
        transitionTo(contentGroup_,
                     {.scale = 1,
                      .time = options_.growTime,
                      .easing = easing::outBack,
                      .onComplete = [this] { opened(); }},
                     kBoxTween);
    }
    if (options_.animated && background_) {
        background_->setAlpha(0);
        transitionTo(background_, {.alpha = 1, .time = options_.dimTime, .easing = easing::outBack},
                     kDimTween);
    }
    onOpening();
    // onOpening may already have closed the popup, hence the second look at active.
    if (!options_.animated && active()) opened();
}

void Popup::opened() {
    if (options_.backKey == BackKey::whenOpen && active()) {
        answerBackKey([this] { closeButtonEvent(); });
    }
    onOpened();
}

void Popup::closeButtonEvent() {
    if (!active()) return;
    if (options_.closeSound) require<QVAudio>().playSound(*options_.closeSound);
    finish();
}

void Popup::finish(StackLock lock) {
    if (!active()) return;
    deactivate();
    // A kept lock is laid on the global touch and outlasts the popup; the other one is given back
    // when the popup stops.
    if (lock == StackLock::kept) {
        QVTouchLocker::lockGlobalTouch(contentStack(), QVTouchLocker::kContentMargin);
    } else {
        lockStack();
    }
    if (background_) {
        transitionTo(background_, {.alpha = 0, .time = kClosingTime, .easing = easing::inBack},
                     kDimTween);
    }
    // Serves completion and, by default, cancellation too, so the popup still leaves the stack
    // when something else takes over the shrinking tween.
    const auto end = [this] { leave(); };
    transitionTo(contentGroup_,
                 {.scale = kShrunk,
                  .time = kClosingTime,
                  .easing = easing::inBack,
                  .onComplete = end,
                  .onCancel = options_.leavesWhenShrinkCancelled ? end : Action{}},
                 kBoxTween);
}

void Popup::leave() {
    // The stop gives the stack's lock back, and leaves one that a later content has laid.
    popOrStopSelf();
    onClosed();
    callIfSet(options_.onClosed);
}

}  // namespace game

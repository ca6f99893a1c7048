#include "qvlibrary/contents/textfield/QVTextFieldInputHighlightPopup.hpp"

#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {
namespace {

constexpr Millis kHighlightTime = 160ms;
constexpr double kHighlightDarkness = 0.8;
constexpr double kLiftedFieldTop = 100;
constexpr char kLiftSlide[] = "lift";

}  // namespace

void reparentInPlace(DisplayObject& object, Group& parent, std::optional<int> index) {
    const Group* former = object.parent();
    const Vec2 onScreen = former ? former->localToContent(object.position()) : object.position();
    parent.insert(std::min(index.value_or(parent.numChildren()), parent.numChildren()), object);
    object.setPosition(parent.contentToLocal(onScreen));
}

ContentConfig QVTextFieldInputHighlightPopup::with(Params params) {
    return {configQV().libPath + "QVTextField.QVTextFieldInputHighlightPopup",
            contentOf<QVTextFieldInputHighlightPopup>(std::move(params)).build};
}

QVTextFieldInputHighlightPopup::QVTextFieldInputHighlightPopup(QVContentStack& stack, Params params)
    : QVContent(stack, params.gameObjectNotifications),
      params_(std::move(params)),
      background_(put(QVTouchLocker::newLocker(0, {screenWidth() + 20, screenHeight() + 8}),
                      centerX(), centerY())) {
    background_->setFillColor(Color::grey(0, kHighlightDarkness));
    background_->setVisible(true);
    reparentInPlace(*params_.textField, *this);
}

void QVTextFieldInputHighlightPopup::onStart() {
    lockInput();
    answerBackKey([this] { finish(); });
    transitionTo(background_, {.alpha = kHighlightDarkness, .time = kHighlightTime});

    const auto arrive = [this] {
        unlockInput();
        callIfSet(params_.onStartCallback);
    };
    const HighlightTextFieldParams& place = params_.highlightTextFieldParams;
    transitionTo(params_.textField,
                 {.x = place.textFieldXPosition.value_or(centerX()),
                  .y = place.textFieldYPosition.value_or(screenTop() + kLiftedFieldTop),
                  .time = place.animationTime.value_or(kHighlightTime),
                  .easing = easing::outQuad,
                  .onComplete = arrive,
                  .onCancel = [this] { unlockInput(); }},
                 kLiftSlide);
}

void QVTextFieldInputHighlightPopup::onDeactivate() {
    cancelTransition(kLiftSlide);
    callIfSet(params_.onClosing);
}

void QVTextFieldInputHighlightPopup::finish() {
    if (!active()) return;
    deactivate();
    lockInput();
    const auto close = [this] {
        unlockInput();
        popOrStopSelf();
    };
    transitionTo(*this,
                 {.alpha = 0, .time = kHighlightTime, .onComplete = close, .onCancel = [this] {
                      unlockInput();
                  }});
}

void QVTextFieldInputHighlightPopup::lockInput() {
    lockStack();
    backKeyLock_ = backKey().lock();
}

void QVTextFieldInputHighlightPopup::unlockInput() {
    unlockStack();
    backKeyLock_.disconnect();
}

}  // namespace qv

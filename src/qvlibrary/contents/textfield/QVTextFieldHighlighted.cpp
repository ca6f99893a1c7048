/*
 * Lifts a text field into a popup while it is edited and returns it afterwards. willEdit records
 * where the field was and pushes the popup, whose callbacks add the editable field and later call
 * goHome. Ending the edit or stopping the field only asks the popup to finish; the way back starts
 * from its onClosing.
 */
#include "qvlibrary/contents/textfield/QVTextFieldHighlighted.hpp"

#include "qvlibrary/contents/QVContentStack.hpp"

namespace qv {
namespace {

constexpr Millis kReturnTime = 150ms;
constexpr char kReturnSlide[] = "return";

}  // namespace

QVTextFieldHighlighted::QVTextFieldHighlighted(
    Params params, std::optional<HighlightTextFieldParams> highlightTextFieldParams)
    : QVTextField(std::move(params)) {
    if (!highlightTextFieldParams) return;
    highlight_ = *highlightTextFieldParams;
    ensure(highlight_.contentStack, "ERROR : QVTextFieldHighlighted : no contentStack");
    stack_ = weakRefTo(*highlight_.contentStack);
}

bool QVTextFieldHighlighted::willEdit() {
    QVTextField::willEdit();
    const auto stack = stack_.lock();
    // Without highlight parameters stack_ stays empty, so the answer is always false and nothing
    // is lifted.
    if (!stack || !isEditing() || !isLive()) return false;
    if (holder_.expired()) lift(*stack);
    return true;
}

void QVTextFieldHighlighted::lift(QVContentStack& stack) {
    // Must come before home_ is overwritten: cancelling a slide puts the field at its old home, so
    // the position recorded next is its resting place and not a point on the way.
    cancelTransition(kReturnSlide);
    home_ = {position(), weakRefTo(*parent()), parent()->indexOf(*this)};
    const auto popup = stack.pushContentAndStart(
        QVTextFieldInputHighlightPopup::with({.textField = ref(),
                                              .highlightTextFieldParams = highlight_,
                                              .onStartCallback = [this] { addEditableTextField(); },
                                              .onClosing = [this] { goHome(); }}));
    holder_ = std::dynamic_pointer_cast<QVTextFieldInputHighlightPopup>(popup);
}

void QVTextFieldHighlighted::didEdit() {
    closeHolder();
    QVTextField::didEdit();
}

void QVTextFieldHighlighted::onStop() {
    closeHolder();
    QVTextField::onStop();
}

void QVTextFieldHighlighted::closeHolder() {
    if (const auto holder = holder_.lock()) holder->finish();
}

void QVTextFieldHighlighted::goHome() {
    // Cleared first, so that the next edit can lift the field again.
    holder_.reset();
    removeEditableTextField();
    const auto parent = home_.parent.lock();
    // If the old parent is gone there is nowhere to return to, and the field is left where it is.
    if (!parent || !isLive()) return;

    reparentInPlace(*this, *parent, home_.index);
    transitionTo(*this,
                 {.x = home_.position.x,
                  .y = home_.position.y,
                  .time = highlight_.animationTime.value_or(kReturnTime),
                  .easing = easing::outCirc,
                  .onCancel = [this] { setPosition(home_.position); }},
                 kReturnSlide);
}

}  // namespace qv

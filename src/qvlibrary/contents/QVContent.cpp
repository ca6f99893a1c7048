/*
 * Keeps the time in which a screen or popup is active: what goes into heldWhileActive_ lasts until
 * the first deactivate, while the stack lock may outlast it. The stack is held weakly, so the
 * closing calls do nothing once it is gone, whereas contentStack throws.
 */
#include "qvlibrary/contents/QVContent.hpp"

#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {

QVContent::QVContent(QVContentStack& stack, GameObjectSignals signals)
    : QVGameObject(std::move(signals)), stack_(weakRefTo(stack)) {}

QVContentStack& QVContent::contentStack() const {
    const auto stack = stack_.lock();
    ensure(stack, "ERROR : QVContent : its content stack is gone");
    return *stack;
}

QVContentStack* QVContent::currentContentStack() const {
    const auto stack = stack_.lock();
    return stack && stack->getIndexOfContent(*this) ? stack.get() : nullptr;
}

void QVContent::deactivate() {
    // The flag falls before anything is released, so a second call returns here, even one made
    // from onDeactivate.
    if (!std::exchange(active_, false)) return;
    heldWhileActive_.clear();
    onDeactivate();
}

void QVContent::popOrStopSelf() {
    if (const auto stack = stack_.lock()) stack->popOrStopContent(*this);
}

void QVContent::holdWhileActive(Connection connection) {
    if (active_) heldWhileActive_ += std::move(connection);
}

void QVContent::answerBackKey(Action handler) {
    holdWhileActive(backKey().insertBackKeyListener(std::move(handler)));
}

void QVContent::lockScreenBeneath() {
    QVTouchLocker::lockGlobalTouch(*this, QVTouchLocker::kContentMargin);
}

void QVContent::lockStack() {
    stackLock_ = QVTouchLocker::holdGlobalTouch(contentStack(), QVTouchLocker::kContentMargin);
}

void QVContent::unlockStack() {
    if (const auto stack = stack_.lock()) QVTouchLocker::unlockTouch(*stack);
}

void QVContent::beforeStop() {
    // Does nothing after a finish that has already deactivated, but the lock which that finish
    // laid must still go.
    deactivate();
    stackLock_.disconnect();
}

}  // namespace qv

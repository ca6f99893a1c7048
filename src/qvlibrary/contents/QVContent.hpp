#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {

class QVContentStack;

/// A screen or a popup. Its constructor builds it, `onStart` opens it, and its own `finish`
/// deactivates it, plays whatever closes it and ends with `popOrStopSelf`.
///
///     void ContentSettings::onStart() {
///         answerBackKey([this] { finish(); });
///         listenWhileActive(kDeadlineReached, [this](bool) { finish(); });
///     }
///
///     void ContentSettings::finish() {
///         deactivate();
///         lockStack();
///         const auto close = [this] { popOrStopSelf(); unlockStack(); };
///         transitionTo(box_, {.scale = 0.0001, .onComplete = close, .onCancel = close});
///     }
///
/// A popped content lives until the end of the step, so a handler may go on after it has closed.
class QVContent : public Group, public QVGameObject {
public:
    explicit QVContent(QVContentStack& stack, GameObjectSignals signals = {});

    /// The stack it was built for, also after it has been popped. Throws when that is gone.
    QVContentStack& contentStack() const;

    /// The stack that it is on; null before it is inserted and once it has been popped.
    QVContentStack* currentContentStack() const;

    /// True from the start until the first `deactivate`.
    bool active() const { return active_; }

    /// Gives back what is held while active and runs `onDeactivate`, once. A stop does it too,
    /// before `onStop`.
    void deactivate();

    /// Closes it, without any animation, through `popOrStopContent` of its stack.
    void popOrStopSelf();

protected:
    virtual void onDeactivate() {}

    /// Keeps a listener or a lock until `deactivate`; an inactive content gives it back at once.
    void holdWhileActive(Connection connection);

    /// Listens on the shared bus until `deactivate`.
    template <class Result, class... Args, class Callback>
    void listenWhileActive(const BasicSignal<Result, Args...>& signal, Callback callback) {
        holdWhileActive(sharedBus().listen(signal, std::move(callback)));
    }

    /// Puts a handler at the front of the back-key list until `deactivate`.
    void answerBackKey(Action handler);

    /// Swallows every touch on the screen that no child inserted after this call takes.
    void lockScreenBeneath();

    /// Locks touch above every content, until `unlockStack` or until this content stops.
    void lockStack();

    /// Takes away the stack's one lock, whoever laid it.
    void unlockStack();

private:
    friend class QVContentStack;

    void beforeStart() final { active_ = true; }
    void beforeStop() final;

    std::weak_ptr<QVContentStack> stack_;
    std::optional<std::string> path_;
    bool willAutoPop_ = false;
    bool active_ = false;
    Connections heldWhileActive_;
    Connection stackLock_;
};

}  // namespace qv

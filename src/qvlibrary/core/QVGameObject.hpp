#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVStateMachine.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace qv {

enum class LifeState { dead, alive, paused };

/// The hooks of a game object that is a member; one that is a base class overrides them instead.
struct GameObjectCallbacks {
    Action onStart;
    Action onPause;
    Action onResume;
    Action onStop;
};

/// The signals on which a started game object pauses, resumes and stops itself.
struct GameObjectSignals {
    std::optional<Signal<>> pause;
    std::optional<Signal<>> resume;
    std::optional<Signal<>> stop;
    QVNotification* notificationsObserver = nullptr;  ///< The shared bus when null.
};

struct ChildOptions {
    bool noAutoSync = false;  ///< The child keeps its state instead of taking its parent's.
};

/// The life cycle that screens, widgets and clients run on. The object is dead until it is started;
/// its children follow it, and its timers and tweens pause with it and end when it stops.
///
///     void Clock::onStart() {
///         listenUntilStop(kDeadlineUpdate, [this](Seconds left) { show(left); });
///         startTimer("blink", 500ms, [this] { blink(); }, Repeat::forever);
///         transitionTo(face_, {.alpha = 1, .time = 300ms});
///     }
///
/// An operation that the state does not allow is ignored. One called from the object's own hook
/// waits until the running one is over, and until then the object reads the state it is leaving.
/// Destroying the object ends all that it holds, and runs no hook.
class QVGameObject : public TimerControls, public TransitionControls {
public:
    QVGameObject();
    explicit QVGameObject(GameObjectSignals signals);
    explicit QVGameObject(GameObjectCallbacks callbacks, GameObjectSignals signals = {});
    virtual ~QVGameObject();

    void gameObject_start();
    void gameObject_pause();
    void gameObject_resume();

    /// A paused object is resumed first.
    void gameObject_stop();

    LifeState gameObject_state() const { return machine_.state(); }

    /// Adopts a child, without owning it, and brings it to this object's state.
    void gameObject_insert(QVGameObject& child, ChildOptions options = {});

    /// Forgets a child, which keeps its state.
    void gameObject_remove(QVGameObject& child);
    void gameObject_removeSelf();

    QVGameObject* gameObject_parent() const { return gameObjectParent_.lock().get(); }

    /// Keeps a listener or a lock until this object next stops; a pause does not suspend it.
    void holdUntilStop(Connection connection) { heldUntilStop_ += std::move(connection); }

    /// Listens on the shared bus until this object next stops.
    template <class Result, class... Args, class Callback>
    void listenUntilStop(const BasicSignal<Result, Args...>& signal, Callback callback) {
        holdUntilStop(sharedBus().listen(signal, std::move(callback)));
    }

    /// Wraps a callback for an answer from outside: it does nothing once this object has stopped.
    template <class Callback>
    auto guardUntilStop(Callback callback) const {
        return untilStop_.guard(std::move(callback));
    }

protected:
    /// Runs before the children start.
    virtual void onStart();

    /// Runs after the children have paused, before the timers and tweens do.
    virtual void onPause();

    /// Runs after the timers and tweens have resumed, before the children do.
    virtual void onResume();

    /// Runs after the children have stopped, before the timers and tweens are cancelled.
    virtual void onStop();

    // For a base class that has work of its own to do just before the hooks of its subclasses.
    virtual void beforeStart() {}
    virtual void beforeStop() {}

private:
    enum class LifeInput { start, pause, resume, stop };
    using LifeMachine = QVStateMachine<QVGameObject, LifeState, LifeInput>;

    static const LifeMachine::Definition& lifeCycle();

    // Each gives whether the object still exists afterwards.
    bool startRoutine();
    bool pauseRoutine();
    bool resumeRoutine();
    bool stopRoutine();
    bool survives(void (QVGameObject::*step)());
    bool driveChildren(LifeInput input);

    Connection feedOn(const std::optional<Signal<>>& signal, LifeInput input);

    GameObjectCallbacks lifeCallbacks_;
    GameObjectSignals lifeSignals_;
    LifeMachine machine_;
    std::weak_ptr<QVGameObject> gameObjectParent_;
    std::vector<std::weak_ptr<QVGameObject>> gameObjectChildren_;
    Connection pauseListener_;
    Connection resumeListener_;
    Connection stopListener_;
    Connections heldUntilStop_;
    Lifetime untilStop_;
    Lifetime existence_;
};

}  // namespace qv

#include "qvlibrary/core/QVGameObject.hpp"

#include <set>

#include "engine/base/Console.hpp"

namespace qv {

QVGameObject::QVGameObject() : QVGameObject(GameObjectCallbacks{}) {}

QVGameObject::QVGameObject(GameObjectSignals signals)
    : QVGameObject(GameObjectCallbacks{}, std::move(signals)) {}

QVGameObject::QVGameObject(GameObjectCallbacks callbacks, GameObjectSignals signals)
    : lifeCallbacks_(std::move(callbacks)),
      lifeSignals_(std::move(signals)),
      machine_(*this, lifeCycle()) {}

QVGameObject::~QVGameObject() = default;

const QVGameObject::LifeMachine::Definition& QVGameObject::lifeCycle() {
    using enum LifeState;
    using enum LifeInput;
    const auto to = [](LifeState state, auto... routines) {
        return LifeMachine::Transition{
            state, [=](QVGameObject& object, auto&&...) { return ((object.*routines)() && ...); }};
    };
    static const LifeMachine::Definition definition{
        .initialState = dead,
        .states = {
            {dead, {.transitionTable = {{start, to(alive, &QVGameObject::startRoutine)}}}},
            {alive,
             {.transitionTable = {{pause, to(paused, &QVGameObject::pauseRoutine)},
                                  {stop, to(dead, &QVGameObject::stopRoutine)}}}},
            {paused,
             {.transitionTable = {{resume, to(alive, &QVGameObject::resumeRoutine)},
                                  {stop, to(dead, &QVGameObject::resumeRoutine,
                                            &QVGameObject::stopRoutine)}}}},
        }};
    return definition;
}

void QVGameObject::gameObject_start() {
    machine_.transitionWithInput(LifeInput::start);
}

void QVGameObject::gameObject_pause() {
    machine_.transitionWithInput(LifeInput::pause);
}

void QVGameObject::gameObject_resume() {
    machine_.transitionWithInput(LifeInput::resume);
}

void QVGameObject::gameObject_stop() {
    machine_.transitionWithInput(LifeInput::stop);
}

void QVGameObject::gameObject_insert(QVGameObject& child, ChildOptions options) {
    const auto weakChild = child.existence_.watch(&child);
    if (QVGameObject* former = child.gameObject_parent(); former != this) {
        if (former) former->gameObject_remove(child);
        child.gameObjectParent_ = existence_.watch(this);
        std::erase_if(gameObjectChildren_, [](const auto& other) { return other.expired(); });
        gameObjectChildren_.push_back(weakChild);
    }
    if (options.noAutoSync) return;

    const LifeState wanted = gameObject_state();
    if (wanted == LifeState::dead) return child.gameObject_stop();
    if (child.gameObject_state() == LifeState::dead) child.gameObject_start();
    if (weakChild.expired()) return;
    if (wanted == LifeState::paused) {
        child.gameObject_pause();
    } else if (child.gameObject_state() == LifeState::paused) {
        child.gameObject_resume();
    }
}

void QVGameObject::gameObject_remove(QVGameObject& child) {
    if (child.gameObject_parent() != this) {
        printText("WARNING : QVGameObject : remove - no such child");
        return;
    }
    child.gameObjectParent_.reset();
    std::erase_if(gameObjectChildren_,
                  [&child](const auto& other) { return other.lock().get() == &child; });
}

void QVGameObject::gameObject_removeSelf() {
    if (QVGameObject* parent = gameObject_parent()) {
        parent->gameObject_remove(*this);
    } else {
        printText("WARNING : QVGameObject : removeSelf - no parent");
    }
}

void QVGameObject::onStart() {
    callIfSet(lifeCallbacks_.onStart);
}

void QVGameObject::onPause() {
    callIfSet(lifeCallbacks_.onPause);
}

void QVGameObject::onResume() {
    callIfSet(lifeCallbacks_.onResume);
}

void QVGameObject::onStop() {
    callIfSet(lifeCallbacks_.onStop);
}

bool QVGameObject::startRoutine() {
    pauseListener_ = feedOn(lifeSignals_.pause, LifeInput::pause);
    stopListener_ = feedOn(lifeSignals_.stop, LifeInput::stop);
    return survives(&QVGameObject::beforeStart) && survives(&QVGameObject::onStart) &&
           driveChildren(LifeInput::start);
}

bool QVGameObject::pauseRoutine() {
    resumeListener_ = feedOn(lifeSignals_.resume, LifeInput::resume);
    if (!driveChildren(LifeInput::pause) || !survives(&QVGameObject::onPause)) return false;
    pauseAllTimers();
    pauseAllTransitions();
    pauseListener_.disconnect();
    return true;
}

bool QVGameObject::resumeRoutine() {
    pauseListener_ = feedOn(lifeSignals_.pause, LifeInput::pause);
    resumeAllTimers();
    resumeAllTransitions();
    if (!survives(&QVGameObject::onResume) || !driveChildren(LifeInput::resume)) return false;
    resumeListener_.disconnect();
    return true;
}

bool QVGameObject::stopRoutine() {
    if (!driveChildren(LifeInput::stop) || !survives(&QVGameObject::beforeStop)) return false;
    if (!survives(&QVGameObject::onStop)) return false;
    untilStop_.renew();
    heldUntilStop_.clear();
    stopAllTimers();
    if (!survives(&QVGameObject::cancelAllTransitions)) return false;
    pauseListener_.disconnect();
    stopListener_.disconnect();
    return true;
}

bool QVGameObject::survives(void (QVGameObject::*step)()) {
    const auto self = existence_.watch(this);
    (this->*step)();
    return !self.expired();
}

bool QVGameObject::driveChildren(LifeInput input) {
    const auto self = existence_.watch(this);
    std::set<std::weak_ptr<QVGameObject>, std::owner_less<>> handled;
    // A child's hook can insert further children, so passes repeat until one finds nobody new.
    for (bool foundNew = true; foundNew;) {
        foundNew = false;
        for (const auto& weakChild : std::vector(gameObjectChildren_)) {
            QVGameObject* child = weakChild.lock().get();
            if (!child || child->gameObject_parent() != this) continue;
            if (!handled.insert(weakChild).second) continue;
            foundNew = true;
            child->machine_.transitionWithInput(input);
            if (self.expired()) return false;
        }
    }
    return true;
}

Connection QVGameObject::feedOn(const std::optional<Signal<>>& signal, LifeInput input) {
    if (!signal) return {};
    QVNotification* bus = lifeSignals_.notificationsObserver;
    return (bus ? *bus : sharedBus()).listen(*signal, [this, input] {
        machine_.transitionWithInput(input);
    });
}

}  // namespace qv

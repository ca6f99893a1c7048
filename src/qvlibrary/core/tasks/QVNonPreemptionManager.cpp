#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"

#include <algorithm>

#include "engine/base/Faults.hpp"
#include "engine/base/Guarded.hpp"
#include "engine/time/Timers.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {

struct QVNonPreemptionManager::Record {
    explicit Record(TaskParams given)
        : params(std::move(given)), body(run(params.task)), suspendedAt(body.handle()) {}

    /// Keeps even the first line of a task's function out of `registerTask`.
    static Task run(const std::function<Task()>& function) { co_await function(); }

    std::string stackTrace() const { return fmt::format("\n\tin task '{}'", params.name); }

    void failWith(std::string message) {
        errorMessage = std::move(message);
        QVErrorAnalytics::sendErrorMessage(*errorMessage, stackTrace());
    }

    TaskParams params;
    Task body;
    std::coroutine_handle<> suspendedAt;  ///< Null while the task runs, and after its end.
    int checkTracker = 0;
    bool waitingForCallback = false;
    std::optional<std::string> errorMessage;
    Timer outsideCall;
};

/// The task that has control, whichever manager lists it.
struct QVNonPreemptionManager::Running {
    Ref<Record> task;
};

void QVNonPreemptionManager::Suspension::await_suspend(std::coroutine_handle<> place) const {
    task->suspendedAt = place;
    task->waitingForCallback = untilCallback;
}

auto QVNonPreemptionManager::registerTask(TaskParams params) -> TaskHandle {
    return tasks_.emplace_back(std::make_shared<Record>(std::move(params)));
}

void QVNonPreemptionManager::stopTask(const TaskHandle& task) {
    const auto stopped = task.lock();
    const auto found = std::ranges::find(tasks_, stopped);
    if (found == tasks_.end()) return;
    if (found - tasks_.begin() <= currentIndex_) --currentIndex_;
    tasks_.erase(found);
}

void QVNonPreemptionManager::step() {
    if (std::exchange(stepping_, true)) return;
    const auto alive = lifetime_.watch(this);
    if (currentIndex_ >= 0 && currentIndex_ < std::ssize(tasks_)) {
        const auto task = tasks_[currentIndex_];
        if (task->body.done()) {
            QVSafeCall::safeCall([&] { reportFinished(task); });
        } else if (task->suspendedAt && !task->waitingForCallback) {
            resumeTask(task);
        }
    }
    if (alive.expired()) return;
    currentIndex_ = tasks_.empty() ? 0 : (currentIndex_ + 1) % std::ssize(tasks_);
    stepping_ = false;
}

/// A callback that fails leaves its task listed, and is called again at the next turn.
void QVNonPreemptionManager::reportFinished(const Ref<Record>& task) {
    const auto alive = lifetime_.watch(this);
    if (task->errorMessage) {
        callIfSet(task->params.onError, *task->errorMessage + task->stackTrace());
    } else {
        callIfSet(task->params.onComplete);
    }
    if (alive.expired()) return;
    stopTask(task);
    if (tasks_.empty()) callIfSet(config_.onEmptyCallback);
}

void QVNonPreemptionManager::resumeTask(const Ref<Record>& task) {
    if (!task) return;
    if (!task->suspendedAt) {
        return task->failWith("QVNonPreemptionManager: cannot resume a task that is not suspended");
    }

    auto& running = require<Running>();
    auto outer = std::exchange(running.task, task);
    task->waitingForCallback = false;
    std::exchange(task->suspendedAt, nullptr).resume();
    running.task = std::move(outer);
    try {
        task->body.rethrow();
    } catch (...) {
        task->failWith(currentExceptionText());
    }
}

bool QVNonPreemptionManager::isInsideTask() {
    return require<Running>().task != nullptr;
}

auto QVNonPreemptionManager::runningTask(std::string_view caller) -> Ref<Record> {
    ensure(isInsideTask(), "{} must be called from a coroutine", caller);
    return require<Running>().task;
}

auto QVNonPreemptionManager::checkPreemption() -> Suspension {
    const auto task = runningTask("checkPreemption");
    if (++task->checkTracker < task->params.preeptionChecks) return {};
    task->checkTracker = 0;
    return {task.get()};
}

auto QVNonPreemptionManager::runOutsideCoroutine(Action function) -> Suspension {
    const auto task = require<Running>().task;
    if (!task) {
        function();
        return {};
    }
    task->outsideCall = Timer(0ms, [function = std::move(function), waiting = TaskHandle(task)] {
        guarded(function);
        resumeTask(waiting.lock());
    });
    return {task.get(), true};
}

}  // namespace qv

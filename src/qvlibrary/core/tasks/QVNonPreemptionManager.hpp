#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/tasks/Task.hpp"

namespace qv {

/// Spreads long work over many frames: each `step` gives one task its turn, round-robin.
///
///     manager.registerTask({.name = "Tags", .task = []() -> Task {
///         const auto waiter = QVNonPreemptionManager::createWaitForCallback<bool>();
///         fetch([waiter](bool fetched) { waiter.resume(fetched); });
///         if (co_await waiter.yield()) apply();
///         co_await QVNonPreemptionManager::checkPreemption();
///     }});
///
/// A task or a callback may stop tasks, register tasks and destroy the manager.
class QVNonPreemptionManager {
    struct Record;

public:
    struct Config {
        Action onEmptyCallback;  ///< Called whenever the last listed task has been reported.
    };

    struct TaskParams {
        std::string name;
        std::function<Task()> task;
        Action onComplete;
        std::function<void(const std::string& failure)> onError;
        int preeptionChecks = 1;  ///< How many calls of `checkPreemption` make one suspension.
    };

    using TaskHandle = std::weak_ptr<Record>;

    /// What a task awaits to give control back.
    struct [[nodiscard]] Suspension {
        Record* task = nullptr;  ///< Null to go straight on.
        bool untilCallback = false;

        bool await_ready() const { return task == nullptr; }
        void await_suspend(std::coroutine_handle<> place) const;
        void await_resume() const {}
    };

    /// Lets a task wait for a callback, which hands it a value. A copy may outlive the task.
    template <class Value>
    class Waiter {
    public:
        struct [[nodiscard]] Wait : Suspension {
            std::optional<Value>* value;

            Value await_resume() const { return std::move(**value); }
        };

        explicit Waiter(TaskHandle task) : task_(std::move(task)) {}

        Wait yield() const { return {{task_.lock().get(), true}, value_.get()}; }

        /// Resumes the task at once. It must be waiting by then.
        void resume(Value value = {}) const {
            *value_ = std::move(value);
            resumeTask(task_.lock());
        }

    private:
        TaskHandle task_;
        Ref<std::optional<Value>> value_ = std::make_shared<std::optional<Value>>();
    };

    explicit QVNonPreemptionManager(Config config = {}) : config_(std::move(config)) {}

    /// The task first runs at the first step that reaches it.
    TaskHandle registerTask(TaskParams params);

    /// Drops a task without calling any callback.
    void stopTask(const TaskHandle& task);

    /// A finished task counts until a step has reported it.
    bool isEmpty() const { return tasks_.empty(); }

    /// Resumes one task or reports one that has finished. Does nothing inside a step.
    void step();

    static bool isInsideTask();
    static Suspension checkPreemption();

    template <class Value = std::monostate>
    static Waiter<Value> createWaitForCallback() {
        return Waiter<Value>(runningTask("waitForCallback"));
    }

    /// Runs the function on a timer while the task waits, or at once when there is no task.
    static Suspension runOutsideCoroutine(Action function);

private:
    struct Running;

    static Ref<Record> runningTask(std::string_view caller);
    static void resumeTask(const Ref<Record>& task);
    void reportFinished(const Ref<Record>& task);

    Config config_;
    std::vector<Ref<Record>> tasks_;

    /// Whose turn is next; -1 for nobody's, after the first task was stopped on its turn.
    std::ptrdiff_t currentIndex_ = 0;

    bool stepping_ = false;
    Lifetime lifetime_;
};

}  // namespace qv

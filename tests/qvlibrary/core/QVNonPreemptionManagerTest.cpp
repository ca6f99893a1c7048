/*
 * Steps a cooperative task runner by hand and reads what happened from one string. Letters come
 * from the spelling tasks, "!" from a completion hook, "." from the runner's empty callback, and a
 * bar closes each step made by turns(), so the text shows in which turn something fell. turns()
 * empties the log as it returns, so an expectation covers only what came since the last one.
 */
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using Runner = QVNonPreemptionManager;
using testing::ElementsAre;
using testing::HasSubstr;

class TaskRunnerTest : public support::LibraryTest {
protected:
    /// Notes each letter, with a check for preemption between them.
    Task spell(std::string letters) {
        // The letters are taken by value, since a coroutine keeps its own copy of such a
        // parameter, while a referenced string could be gone after the first suspension.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (i > 0) co_await Runner::checkPreemption();
            log += letters[i];
        }
    }

    Runner::TaskHandle add(const std::string& letters, int checks = 1) {
        return runner->registerTask({.task = [this, letters] { return spell(letters); },
                                     .onComplete = [this] { log += "!"; },
                                     .preeptionChecks = checks});
    }

    /// What that many steps did, each followed by a bar.
    std::string turns(int count) {
        for (int i = 0; i < count; ++i) {
            runner->step();
            log += "|";
        }
        return std::exchange(log, {});
    }

    std::string log;
    std::unique_ptr<Runner> runner =
        std::make_unique<Runner>(Runner::Config{[this] { log += "."; }});
};

TEST_F(TaskRunnerTest, TasksTakeTurnsAndAreReportedATurnLater) {
    EXPECT_EQ(turns(1), "|");
    add("a");
    add("xy");
    // Step 3 only reports the end of "a", and the "." comes in the step that reports the last
    // task.
    EXPECT_EQ(turns(5), "a|x|!|y|!.|");
    add("abcd", 3);
    // With three checks allowed, those after a and b pass, and the third, after c, gives up the
    // turn.
    EXPECT_EQ(turns(3), "abc|d|!.|");
}

TEST_F(TaskRunnerTest, AStoppedTaskNeverGoesOn) {
    const auto first = add("ab");
    add("xy");
    EXPECT_EQ(turns(1), "a|");
    runner->stopTask(first);
    EXPECT_EQ(turns(3), "x|y|!.|");
}

TEST_F(TaskRunnerTest, AWaitingTaskIsResumedByItsCallbackFromAnyDepth) {
    std::function<void(std::string)> callback;
    const auto inner = [&]() -> Task {
        const auto waiter = Runner::createWaitForCallback<std::string>();
        // The callback holds a copy of the waiter because it is called again after this coroutine
        // has ended.
        callback = [waiter](const std::string& value) { waiter.resume(value); };
        const std::string value = co_await waiter.yield();
        log += value;
    };
    const Action outside = [&] { log += Runner::isInsideTask() ? "inside" : "outside"; };
    runner->registerTask({.task = [&]() -> Task {
        co_await inner();
        co_await Runner::runOutsideCoroutine(outside);
        log += "+";
    }});

    EXPECT_EQ(turns(2), "||");
    callback("foo");
    EXPECT_EQ(turns(1), "foo|");
    step();
    EXPECT_EQ(turns(1), "outside+.|");
    callback("too late");
}

TEST_F(TaskRunnerTest, FailuresAreReportedAndTheOthersGoOn) {
    int told = 0;
    runner->registerTask({.task = []() -> Task {
                              co_await Runner::checkPreemption();
                              throw std::runtime_error("broken");
                          },
                          .onError =
                              [&](const std::string& text) {
                                  log += text.substr(0, 6);
                                  if (++told == 1) throw std::runtime_error("worse");
                              }});
    add("xy");
    // Turn 3 throws without a trace in the log, turn 5 tells the handler, which throws too, and
    // turn 7 tells it a second time.
    EXPECT_EQ(turns(7), "|x||y|broken|!|broken.|");
    EXPECT_THAT(takeFaults(), ElementsAre("broken", HasSubstr("worse")));
    EXPECT_THROW((void)Runner::checkPreemption(), AssertionError);
}

TEST_F(TaskRunnerTest, AResumeBeforeTheWaitIsAFailure) {
    runner->registerTask({.task = []() -> Task {
        Runner::createWaitForCallback().resume();
        co_return;
    }});
    turns(2);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("not suspended")));
}

TEST_F(TaskRunnerTest, TheEmptyCallbackMayDropTheRunner) {
    runner = std::make_unique<Runner>(Runner::Config{[this] { runner.reset(); }});
    add("a");
    // The runner is destroyed within the second step, so a third would go through a null pointer.
    EXPECT_EQ(turns(2), "a|!|");
    EXPECT_FALSE(runner);
}

}  // namespace
}  // namespace qv

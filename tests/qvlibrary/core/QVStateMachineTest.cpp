/*
 * Runs a door through a table of two states and compares the log its hooks write. A transition
 * calls the leaving hook, then the action of the input if it has one, then the entering hook, and
 * the state changes only after the action. Inputs sent during a transition wait until it is over.
 */
#include <gmock/gmock.h>

#include "qvlibrary/core/QVStateMachine.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Door {
    using Machine = QVStateMachine<Door, std::string, std::string, int>;

    static Machine::Hook note(std::string what) {
        return [what](Door& door, int param) { door.log.push_back(what + std::to_string(param)); };
    }

    static void opening(Door& door, int, const std::string& from, const std::string& to) {
        door.log.push_back(from + ">" + to + " in " + door.machine.state());
        // Taken out before the call, so that it runs once. Otherwise the push with 4 would queue
        // three more inputs, and so on without end.
        callIfSet(std::exchange(door.whileOpening, {}));
    }

    // Stands before the machine, which is built from it; the log is constructed later still, so no
    // hook may run during construction.
    const Machine::Definition definition{
        .initialState = "shut",
        .initialParameters = 9,
        .states = {{"shut", {note("+shut"), note("-shut"), {{"push", {"open", opening}}}}},
                   {"open", {note("+open"), note("-open"), {{"pull", {"shut"}}}}}}};
    Machine machine{*this, definition};
    std::vector<std::string> log;
    Action whileOpening;
};

TEST(QVStateMachineTest, InputsFromAHookWaitTheirTurnAndUnknownOnesAreIgnored) {
    Door door;
    EXPECT_THAT(door.log, IsEmpty());
    door.whileOpening = [&] {
        door.machine.transitionWithInput("push", 2);
        door.machine.transitionWithInput("pull", 3);
        door.machine.transitionWithInput("push", 4);
    };
    door.machine.transitionWithInput("push", 1);
    // The push with 2 arrives in "open", which has no such input, and leaves no entry.
    EXPECT_THAT(door.log, ElementsAre("-shut1", "shut>open in shut", "+open1", "-open3", "+shut3",
                                      "-shut4", "shut>open in shut", "+open4"));
}

TEST(QVStateMachineTest, ResetsWithTheInitialParametersAndRefusesUnknownStates) {
    Door door;
    door.machine.resetState();
    EXPECT_THAT(door.log, ElementsAre("-shut9", "+shut9"));
    EXPECT_THROW(door.machine.loadState("ajar"), AssertionError);
}

TEST(QVStateMachineTest, AFailingHookDoesNotJamTheMachine) {
    Door door;
    door.whileOpening = [&] {
        door.machine.transitionWithInput("push");
        throw std::runtime_error("stuck");
    };
    EXPECT_THROW(door.machine.transitionWithInput("push"), std::runtime_error);
    door.machine.transitionWithInput("pull");
    // A pull ends in "shut" from either state, so the push that follows is what shows the machine
    // still moves.
    EXPECT_EQ(door.machine.state(), "shut");
    door.machine.transitionWithInput("push");
    EXPECT_EQ(door.machine.state(), "open");
}

}  // namespace
}  // namespace qv

/*
 * Starts a workout by pushing its route onto the screen stack, without a walk through the menus,
 * and reads the points from its result. The steps keep an order: moving screens come to rest, the
 * stack is cut down to its lowest screen, the client becomes current, and then the workout is
 * pushed.
 */
#include "support/WorkoutTest.hpp"

#include "game/model/CaseManager.hpp"

namespace support {

using namespace game;

Case& WorkoutTest::client() {
    auto& manager = require<CaseManager>();
    if (!manager.getCase(1)) manager.addNewCase(caseSlot(1));
    manager.setCurrentCaseByIndex(1);
    return *manager.getCurrentCase();
}

void WorkoutTest::openWorkout(const Route<>& workout) {
    // The loading screen and the fades push what follows them, so they have to end first.
    waitUntil(
        [this] {
            const std::string top = topScreen();
            return top != "ContentBackground" && top.find("Loading") == top.npos &&
                   top.find("Fade") == top.npos;
        },
        "a screen at rest");
    while (stack().getAmountContents() > 1)
        stack().popContent();

    // Called for its effect: slot 1 has a case, and it is the current one, before the workout
    // starts.
    client();
    stack().pushContentAndStart(workout);
    waitUntil([this] { return topScreen() != "ContentFadeFromBlack"; }, "the end of the fade-in");
}

void WorkoutTest::startWorkout(const Route<>& workout) {
    openWorkout(workout);
    if (topScreen() == "ContentTutorial") closeHowTo();
}

void WorkoutTest::closeHowTo() {
    tapAt(160, 240);
    waitUntil([this] { return topScreen() != "ContentTutorial"; }, "the how-to to close");
}

int WorkoutTest::resultPoints() {
    waitForScreen("ContentMinigameOver", 800ms);
    for (const std::string& text : texts()) {
        // From "Run: 120 points" the part after the colon and space is "120 points", and stoi
        // stops at the blank, which gives 120.
        if (text.ends_with(" points")) return std::stoi(text.substr(text.find(": ") + 2));
    }
    throw std::runtime_error("the result screen shows no points");
}

}  // namespace support

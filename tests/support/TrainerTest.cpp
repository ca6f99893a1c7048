/*
 * Walks the game from the title to a workout's result and back by tapping what the screen shows,
 * with a wait for the expected text or screen between steps. Both ways onto the client screen,
 * from home and from a result, end in dismissBriefings, which returns either on a calm client
 * screen or once the case has ended. A caller therefore asks caseHasEnded before it trains again.
 */
#include "support/TrainerTest.hpp"

#include <algorithm>
#include <cmath>

#include "game/screens/ContentMinigameLauncher/WorkoutTiles.hpp"

namespace support {

using namespace engine;

namespace {

/// Long enough for a popup to open or close, and for a fade.
constexpr Millis kBeat{400};

}  // namespace

void TrainerTest::reachHome() {
    waitFor("game_title");
    wait(2 * kBeat);
    closeAd();
    if (topScreen() == "QVContentFeedback") tap("Later");
    waitForScreen("ContentHome", kBeat);
}

void TrainerTest::openClient() {
    reachHome();
    const auto fromMiddle = [](const Bounds& place) { return std::abs(place.center().x - 160); };
    waitFor("PLAY");
    // Of several PLAY buttons the one nearest to x 160 is taken: with centres at 60, 160 and 260
    // it is the second. The minimum needs at least one place, hence the wait before it.
    driver().tap(std::ranges::min(findAll("PLAY"), {}, fromMiddle).center());
    dismissBriefings();
}

void TrainerTest::dismissBriefings() {
    const auto showsCoachMark = [this] {
        return std::ranges::any_of(texts(), [](const std::string& text) {
            return text.starts_with("These are the") || text.starts_with("Do EXERCISES");
        });
    };
    waitFor("WORKOUT");

    // A case that is won stays on the client screen for a moment, so one calm look is not enough.
    int calmBeats = 0;
    const auto settled = [&] {
        wait(kBeat);
        const std::string top = topScreen();
        closeAd();
        const bool calm = top == "ContentClientManager" && !showsCoachMark();
        // Anything but a calm look starts the count again: calm, calm, briefing, calm counts 1, 2,
        // 0, 1. Three in a row end the wait.
        calmBeats = calm ? calmBeats + 1 : 0;
        if (top == "ContentBriefing" || top == "ContentDietBriefing") {
            wait(kBeat);
            tap(top == "ContentBriefing" ? "GOT IT!" : "bt_next_notpressed");
        } else if (showsCoachMark()) {
            tapAt(160, 240);
        }
        return calmBeats == 3 || caseHasEnded();
    };
    waitUntil(settled, "the client screen to settle", 30 * kStep);
}

void TrainerTest::pickWorkout(game::Workout workout) {
    tap("WORKOUT");
    wait(2 * kBeat);
    if (topScreen() == "ContentFavoriteMinigame") tap("OK!");
    waitForScreen("ContentMinigameLauncher", kBeat);

    const game::WorkoutTile tile = game::tileOf(workout);
    tap(tile.style.defaultImage);
    // The screen's name is what follows the last dot, so "a.b.Screen" gives "Screen". Without a
    // dot, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view path = tile.route.path;
    const std::string_view screen = path.substr(path.rfind('.') + 1);
    // The whole stack is searched, as a how-to may already lie above the workout.
    waitUntil([&] { return std::ranges::count(screens(), screen) > 0; }, screen);
}

void TrainerTest::leaveResult() {
    waitForScreen("ContentMinigameOver", 2 * kBeat);
    tap("bt_next_notpressed");
    dismissBriefings();
}

void TrainerTest::closeAd() {
    const Alert* ad = driver().dialog();
    // A dialog counts as an ad only if "Continue" is its one button, so other dialogs stay up.
    if (ad && ad->buttons == std::vector<std::string>{"Continue"}) tap("Continue");
}

bool TrainerTest::caseHasEnded() {
    return std::ranges::any_of(screens(), [](const std::string& screen) {
        return screen == "ContentCaseSuccess" || screen == "ContentCaseFail";
    });
}

void TrainerTest::leaveSuccess() {
    closeOutcomePopup("ContentCaseSuccessPopup", "bt_next_notpressed");
    waitForScreen("ContentBeforeAndAfter");
}

void TrainerTest::leaveFailure() {
    closeOutcomePopup("ContentCaseFailPopup", "SORRY!");
    reachHome();
}

void TrainerTest::leaveHistory() {
    if (topScreen() == "ContentBeforeAndAfter") tap("bt_next_notpressed");
    waitForScreen("ContentCaseHistory", kBeat);
    tap("bt_back_notpressed");
    reachHome();
}

void TrainerTest::closeOutcomePopup(const std::string& popup, const std::string& button) {
    waitForScreen(popup, kBeat);

    // As an impatient player does: a button that is not ready yet is simply tried again.
    const auto closed = [&] {
        if (std::ranges::count(screens(), popup) == 0) return true;
        const auto places = findAll(topScreen() == popup ? button : "OK!");
        // The tap alone does not count as closing: the next round looks at the stack again. While
        // another screen covers the popup, that screen's "OK!" is tapped first.
        if (!places.empty()) driver().tap(places.back().center());
        wait(kBeat);
        return false;
    };
    waitUntil(closed, popup + " to close", 50 * kStep);
}

}  // namespace support

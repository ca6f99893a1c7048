/*
 * Lets the player pick a workout for the current client, spends one energy and reports the choice
 * once the popup has closed. The constructor lays out a column for each stat, with a goal icon on
 * top and open or locked workouts below. A tap goes through minigameButtonEvent(), which offers
 * energy, asks about a repeat or starts the workout. startWorkout() sets startedWorkout_, which
 * from then on blocks further taps, the close button and the deadline, while the energy animation
 * runs and finally closes the popup. The energy widgets are borrowed from the opener.
 */
#include "game/screens/ContentMinigameLauncher/ContentMinigameLauncher.hpp"

#include "game/model/CaseManager.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/screens/ContentMinigameLauncher/WorkoutTiles.hpp"
#include "game/ui/BannerHolder.hpp"
#include "game/ui/CreditButton.hpp"
#include "game/ui/PadlockShaker.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentClientManagerStylesheet;

constexpr double kColumnPitch = 88;
constexpr double kRowPitch = 81;
constexpr double kHeaderY = -130;
constexpr double kFirstRowY = -70;
// Start and end scale of the flying energy icon: too small to see, yet not zero.
constexpr double kShrunk = 0.0001;

struct GoalFrames {
    const char* open = nullptr;
    const char* reached = nullptr;
};

// The entries follow the order of the stats, as do the columns in columnOf(): cardio, muscle, fat.
constexpr PerStat<GoalFrames> kGoalFrames{{"icon_cardioup", "icon_cardiocheck"},
                                          {"icon_muscleup", "icon_musclecheck"},
                                          {"icon_fatdown", "icon_fatcheck"}};

double columnOf(Stat stat) {
    return PerStat<double>{-kColumnPitch, 0, kColumnPitch}[stat];
}

}  // namespace

// Members are initialized in the order of their declaration, so client_ has to be declared before
// memory_ and trialsManager_, which read it.
ContentMinigameLauncher::ContentMinigameLauncher(QVContentStack& stack,
                                                 const MinigameLauncherParams& params)
    : Popup(stack, {.box = {300, 330},
                    .dimTime = 300ms,
                    .backKey = BackKey::whenEnabled,
                    .closeSound = &sounds::MenuOut}),
      params_(params),
      client_(require<CaseManager>().getCurrentCase()),
      memory_(*client_),
      trialsManager_(std::make_shared<QVTrialsManager>(client_->energyManagerConfig())) {
    const int level = require<PlayerLevelManager>().getLevel();
    // Chosen only when none is stored, so a favorite stays the same over later visits. It must be
    // set before addGrid(), which marks its tile.
    if (!memory_.favorite()) memory_.setFavorite(chooseFavoriteMinigame(client_->goal(), level));
    trialsManager_->init();

    borrowEnergyWidgets();
    addTitle("Exercise List", 1.3);
    addCloseButton(1);
    addHeaderRow();
    addGrid(level);
}

void ContentMinigameLauncher::addHeaderRow() {
    for (const Stat stat : kStats) {
        const auto [open, reached] = kGoalFrames[stat];
        goalIcons_[stat] =
            contentGroup().put(newStateImage({.sheet = styles::sheet,
                                              .states = {{false, open}, {true, reached}},
                                              .initialState = false}),
                               columnOf(stat), kHeaderY);
    }
}

void ContentMinigameLauncher::addGrid(int level) {
    PerStat<int> rows;
    for (const WorkoutUnlock& entry : kWorkoutUnlocks) {
        const Stat stat = statOf(entry.type);
        // The counter of the stat's column is read first and then raised. The first workout of a
        // stat lands at y -70, the second at -70 + 81 = 11 and the third at 92.
        const Vec2 place{columnOf(stat), kFirstRowY + kRowPitch * rows[stat]++};
        // A workout opens exactly at its own level, not one after it.
        if (level >= entry.level) {
            addWorkoutButton(entry.workout, place);
        } else {
            createLockedButton(place);
        }
    }
}

void ContentMinigameLauncher::addWorkoutButton(Workout workout, Vec2 place) {
    const WorkoutTile tile = tileOf(workout);
    const auto button =
        newStateButton({.states = {{.state = true, .style = tile.style},
                                   {.state = false, .style = styles::button::pressed(tile.style)}},
                        .initialState = true});
    // Set after creation because the handler needs the button itself. It captures a plain
    // reference, as an owning one stored in the button's own callback would keep the button alive.
    // The route is copied because the tile is local to this function.
    button->getButtonForState(true)->callbacks.onRelease =
        [this, route = tile.route, &tapped = *button] { minigameButtonEvent(route, tapped); };
    // The sepia tint marks the workout played last; a tap on it leads to the repeat popup instead
    // of a start.
    if (memory_.wasPlayedLast(tile.route.path)) button->setFilter(Filter::sepia());
    contentGroup().put(button, place.x, place.y);

    if (memory_.favorite() == workout) {
        contentGroup().put(newImage(styles::image::favoriteIcon), place.x + 30, place.y - 20);
    }
}

void ContentMinigameLauncher::createLockedButton(Vec2 place) {
    const auto slot = contentGroup().put(make<Group>(), place.x, place.y);
    // Created before the button, whose handler shakes it, but put last so that it lies over the
    // chain and the label.
    const auto padlock = newImage(styles::image::padlock);
    slot->put(newButton({.style = styles::button::MinigameLocked,
                         .onRelease = [this, padlock] { moveLock(*this, padlock); }}),
              0, 0);
    slot->put(newImage(styles::image::chain), 0, 0);
    slot->put(newText({.style = styles::text::EnergyTimer, .label = "Locked"}), 0, -7);
    slot->put(padlock, 0, 17);
}

/// The lent widgets lie between the dimming and the box. The box covers the place where they stand
/// on the client screen, so they go side by side below it, above the banner's strip.
void ContentMinigameLauncher::borrowEnergyWidgets() {
    constexpr double kButtonX = -25;
    constexpr double kTimerX = 72;
    const double boxBottom = centerY() + boxBounds().yMax;
    const double freeBottom =
        screenBottom() - (BannerHolder::adsRemoved() ? 0 : BannerHolder::kHeight);
    // Halfway between the box and the free area's end: a box ending at 405 and a free area ending
    // at 455 give 430.
    const double y = (boxBottom + freeBottom) / 2;
    borrow(params_.energyCurrencyButton);
    borrow(params_.energyTimeText);
    if (params_.energyCurrencyButton) {
        params_.energyCurrencyButton->setPosition({centerX() + kButtonX, y});
    }
    if (params_.energyTimeText) params_.energyTimeText->setPosition({centerX() + kTimerX, y});
}

void ContentMinigameLauncher::onOpening() {
    listenWhileActive(kCaseUpdate, [this] { updateIcons(); });
    listenWhileActive(kDeadlineReached, [this](bool) { deadlineEventListener(); });
    // The icons were created as not reached, so they need this first update without waiting for a
    // case event.
    updateIcons();
    if (!memory_.favoriteWasShown()) {
        // Noted before the popup is pushed, so the favorite is announced only once for this
        // client.
        memory_.setFavoriteWasShown();
        contentStack().pushContentAndStart(routes::favoriteMinigame);
    }
}

void ContentMinigameLauncher::onOpened() {
    // Until the popup is fully open, the back key stays off.
    enableBackKey();
}

void ContentMinigameLauncher::onClosed() {
    // The opener hears of the closing first and only then of the workout, if one was started.
    callIfSet(params_.closeCallback);
    if (startedWorkout_) callIfSet(params_.minigameCallback, *startedWorkout_);
}

void ContentMinigameLauncher::closeButtonEvent() {
    // After a start the popup closes by itself when the animation ends, so the button must not cut
    // it short.
    if (!startedWorkout_) Popup::closeButtonEvent();
}

void ContentMinigameLauncher::deadlineEventListener() {
    if (!startedWorkout_) finish();
}

void ContentMinigameLauncher::updateIcons() {
    for (const Stat stat : kStats) {
        const std::optional<Interval>& goal = client_->goal().finalInterval[stat];
        // A stat without a goal counts as reached. For a goal from 40 to 60, a value of 50 shows
        // the check mark at alpha 0.4, and 70 shows the open icon at full alpha.
        const bool reached = !goal || goal->contains(client_->stats()[stat]);
        goalIcons_[stat]->setImageState(reached);
        goalIcons_[stat]->setAlpha(reached ? 0.4 : 1);
    }
}

void ContentMinigameLauncher::minigameButtonEvent(Route<> workout, QVStateButton& button) {
    // The order of the checks matters: without energy the shop is offered even for the workout
    // played last, and the repeat popup appears only when there is energy to spend.
    if (!active() || startedWorkout_) return;
    if (trialsManager_->getCurrentTrials() <= 0) {
        offerEnergy();
    } else if (memory_.wasPlayedLast(workout.path)) {
        contentStack().pushContentAndStart(routes::minigameRepeat);
    } else {
        startWorkout(workout, button);
    }
}

void ContentMinigameLauncher::offerEnergy() {
    require<QVAudio>().playSound(sounds::Popup);
    analytics().sendEventHit("Energy Offered", "Showed Popup");
    // The shop gets the same manager that the next tap will ask for its trials.
    contentStack().pushContentAndStart(routes::energyShop, {.trialsManager = trialsManager_});
}

void ContentMinigameLauncher::startWorkout(Route<> workout, QVStateButton& button) {
    // Set before anything else, since the tap, close and deadline handlers all test it. The energy
    // is thus spent only once per popup.
    startedWorkout_ = workout;
    insert(QVTouchLocker::newGlobalLocker(QVTouchLocker::kContentMargin));
    memory_.setPlayedLast(workout.path);

    require<QVAudio>().stopSound(sounds::BGMMenu);
    // Shows the pressed look, and as that state has no onRelease the tile no longer reacts.
    button.setState(false);
    require<QVAudio>().playSound(sounds::MenuIn);

    // The energy goes down before the callback and the button's update, so that both find the
    // lower count.
    trialsManager_->addCurrentTrials(-1);
    callIfSet(params_.spendCallback);
    params_.energyCurrencyButton->update();
    showEnergyAnimation(button.contentBounds().center());
}

void ContentMinigameLauncher::showEnergyAnimation(Vec2 target) {
    require<QVAudio>().playSound(sounds::Energy1);
    const Vec2 counter = params_.energyCurrencyButton->contentBounds().center();
    const auto icon = put(newImage(styles::sheet.frame("icon_energy")), counter.x - 58, counter.y);
    icon->setScale(kShrunk);

    // The steps are written last to first because each closure captures the one that follows it.
    // In time they run grow (500 ms), fly (200 ms delay and 650 ms), shrink (400 ms), so the popup
    // finishes after about 1750 ms.
    const auto vanished = [this, icon] {
        icon->removeSelf();
        // Finishing leads to onClosed(), which hands the chosen workout to the opener.
        finish();
    };
    const auto land = [this, icon, vanished] {
        require<QVAudio>().playSound(sounds::Energy2);
        transitionTo(
            icon,
            {.scale = kShrunk, .time = 400ms, .easing = easing::inBack, .onComplete = vanished});
    };
    const auto fly = [this, icon, target, land] {
        // x and y move in separate transitions so that y can have an easing of its own. Both take
        // equally long, and only this one carries onComplete, or the landing would run twice.
        transitionTo(icon, {.x = target.x - 2, .time = 650ms, .delay = 200ms, .onComplete = land});
        transitionTo(icon,
                     {.y = target.y - 10, .time = 650ms, .delay = 200ms, .easing = easing::inQuad});
    };
    transitionTo(icon, {.scale = 1.4, .time = 500ms, .easing = easing::outBack, .onComplete = fly});
}

}  // namespace game

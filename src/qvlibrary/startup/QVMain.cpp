/*
 * Starts the game behind a loading screen, with the work cut into tasks that a runner steps once a
 * frame. `main` builds the core and analytics services at once, then `startLoading` pushes the
 * screen and registers `loadingTask`, which in turn registers the ads and tags tasks. The tags
 * task ends by creating the game. When the runner is done it calls `startGame`, which removes the
 * runner and the screen and starts the game. `gameMain_` stays null until the game is created, and
 * the other methods test it for that.
 */
#include "qvlibrary/startup/QVMain.hpp"

#include "engine/base/NamedEvents.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/analytics/QVVersionChecker.hpp"
#include "qvlibrary/analytics/engagement/QVOmniata.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/contents/ContentStackSingleton.hpp"
#include "qvlibrary/contents/loading/QVContentLoading.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/QVTimer.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/startup/Sequences.hpp"
#include "qvlibrary/startup/Steps.hpp"

namespace qv {
namespace {

using Runner = QVNonPreemptionManager;

/// The head start that the ad configuration gets on the game.
constexpr Millis kAdsWait = 3000ms;
constexpr Millis kAdsWaitOnSimulator = 500ms;

void checkCacheForSave() {
    if (const auto tools =
            require<QVRequire>().load<DebugFileOperations>("DebugTools.FileOperations")) {
        tools->checkCacheForSave();
    }
}

// Works on a copy, so the game's own module keeps its values. A time or a callback is refused
// because the end of the tasks closes the screen here. The extra content is switched off in the
// copy since `loadingTask` loads it itself, in slices.
LoadingConfig loadingParams() {
    const auto* config = findModule<QVLoadingConfig>();
    ensure(config, "QVLoadingConfig missing or is not a table");
    ensure(!config->loadingTime, "QVLoadingConfig must not have a loadingTime field");
    ensure(!config->callback, "QVLoadingConfig.callback is never called with QVMain");
    LoadingConfig params = *config;
    params.dontLoadExtraContent = true;
    return params;
}

QVContentStack& sharedStack() {
    return *require<ContentStackSingleton>().stack;
}

// Has nothing to wait for; the `co_return` is what makes it a coroutine that the runner can take
// as a task.
Task debugTask() {
    require<QVDebug>().setEnabled(true);
    co_return;
}

}  // namespace

void QVMain::main(const LaunchArgs& launchArgs) {
    if (configQV().debug) checkCacheForSave();
    requireCore();
    requireAnalytics();
    replaceEngineFunctions();
    require<DeviceControls>().setStatusBarHidden(true);
    if (launchArgs.notification) {
        // Sent only after the analytics steps, so that listeners added by them are already there
        // to hear it.
        require<NamedEvents>().dispatch(kNotificationEvent, *launchArgs.notification);
    }
    systemListener_ =
        require<Application>().system.listen([this](const SystemEvent& event) { system(event); });
    lateFailures_ = require<Frames>().input.listen(QVIO::reportLateFailures);
    startLoading();
}

void QVMain::system(const SystemEvent& event) {
    // Before the game exists, suspend and resume are dropped, and a resume is not tracked either;
    // `loadingTask` tracks the first load itself.
    if (!gameMain_) return;
    if (event.type == SystemEvent::Type::suspend) {
        gameMain_->applicationSuspend(event);
    } else if (event.type == SystemEvent::Type::resume) {
        require<QVOmniata>().trackLoad();
        gameMain_->applicationResume(event);
    }
}

void QVMain::startLoading() {
    contentLoading_ = std::static_pointer_cast<QVContentLoading>(
        sharedStack().pushContent(QVContentLoading::with(loadingParams())));
    // The runner must exist before the frame listener, whose closure steps it without a null test.
    nonPreemptionManager_ = std::make_unique<Runner>(Runner::Config{[this] { startGame(); }});
    frameListener_ = require<Frames>().enterFrame.listen(
        [this](const FrameEvent&) { nonPreemptionManager_->step(); });
    nonPreemptionManager_->registerTask(
        {.name = "Start Loading", .task = [this] { return loadingTask(); }});
}

// Each `checkPreemption` is a point where the runner may break off and go on in a later frame. The
// version is initialised before the load is tracked, and the follow-up tasks are registered before
// this one ends, so the runner is not left without work in between.
Task QVMain::loadingTask() {
    co_await contentLoading_->loadExtraContentWithYield();
    co_await Runner::checkPreemption();
    contentLoading_->gameObject_start();
    co_await Runner::checkPreemption();
    require<QVVersion>().init();
    co_await Runner::checkPreemption();
    require<QVOmniata>().trackLoad();
    nonPreemptionManager_->registerTask({.name = "QVAds", .task = [this] { return adsTask(); }});
    nonPreemptionManager_->registerTask(
        {.name = "TagsManager", .task = [this] { return tagsTask(); }});
    if (configQV().debug && configQV().debugTools) {
        nonPreemptionManager_->registerTask({.name = "QVDebug", .task = debugTask});
    }
}

Task QVMain::adsTask() {
    ads().init();
    const auto waiter = Runner::createWaitForCallback();
    const Action resume = [waiter] { waiter.resume(); };
    const auto timer =
        QVTimer::performWithDelay(platform().simulator ? kAdsWaitOnSimulator : kAdsWait, resume);
    // Only the timer resumes the waiter, so the wait lasts its full length even if the ads are
    // ready sooner. It holds back `startGame`, not the tags task, which goes on meanwhile.
    co_await waiter.yield();
}

// The order matters: tags are fetched and applied first, so that the shop, the version check and
// the game all come after the new values. A blocked version holds the task until its popup closes,
// and the game is created after that.
Task QVMain::tagsTask() {
    co_await Runner::runOutsideCoroutine([] { require<QVTagsManager>(); });
    const auto fetched = Runner::createWaitForCallback<Ref<const FetchResults>>();
    tags().fetch({.onFinish = [fetched](const auto& results) { fetched.resume(results); }});
    const auto fetchResults = co_await fetched.yield();
    // `apply` runs as an argument, hence before the logging: what was just fetched takes effect in
    // this run, not at the next launch as with `QVLibrary`.
    tags().logFetchApplyAnalytics(*fetchResults, tags().apply());
    co_await Runner::checkPreemption();
    co_await Runner::runOutsideCoroutine([] { loadModule<QVShop>("QVShop"); });

    if (!QVVersionChecker::validateAppVersion()) {
        const auto closed = Runner::createWaitForCallback();
        QVVersionChecker::showBlockedVersionPopup([closed](auto) { closed.resume(); });
        co_await closed.yield();
    }
    createGameInstance();
    co_await Runner::checkPreemption();
}

void QVMain::createGameInstance() {
    gameDisplayGroup_ = make<Group>();
    gameMain_ = require<QVRequire>().load<GameMain>("GameMain");
    // The loading screen is still up, so the game's group goes behind it. If no game was loaded,
    // the group stays empty and `startGame` reports the failure.
    gameDisplayGroup_->toBack();
    if (gameMain_) gameMain_->createInstance({.displayGroup = gameDisplayGroup_});
}

void QVMain::startGame() {
    // The listener goes first, since its closure dereferences the runner that the next line
    // destroys.
    frameListener_.disconnect();
    nonPreemptionManager_.reset();
    // Looked up by content, because the screen need not be on top of the stack; if it is no longer
    // there, nothing is popped.
    if (const auto index = sharedStack().getIndexOfContent(*contentLoading_)) {
        sharedStack().popContentAtIndex(*index);
    }
    contentLoading_.reset();
    if (gameMain_) {
        gameMain_->start();
    } else {
        QVErrorAnalytics::sendErrorMessage("QVMain: loading ended without a game instance");
    }
}

}  // namespace qv

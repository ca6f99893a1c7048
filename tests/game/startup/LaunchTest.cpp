#include "desktop/standins/StandIns.hpp"
#include "engine/base/Application.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "engine/render/Shader.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/config/QVProductsConfig.hpp"
#include "game/config/ReminderSignals.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/CaseServices.hpp"
#include "game/model/FirstPlays.hpp"
#include "game/startup/GlobalContentStack.hpp"
#include "game/startup/Launch.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"
#include "support/EngineTest.hpp"
#include "support/FakeNative.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class LaunchTest : public support::EngineTest {
protected:
    void onLaunch() override {
        require<support::FakeNative>();
        desktop::installStandIns();
        Build build = shippedBuild();
        callIfSet(adjust, build);
        game::launch(build);
        require<Application>().send({SystemEvent::Type::start});
    }

    static Json firstPlays() {
        const auto text = require<Files>().read(kFirstPlaysFile, Directory::documents);
        return field(*parseJson(text.value()), "firstPlays");
    }

    static void writeFirstPlays(std::string_view text) {
        require<Files>().write(kFirstPlaysFile, Directory::documents, text);
    }

    std::function<void(Build&)> adjust;
};

TEST_F(LaunchTest, RunsTheShippedBuildOrTheOneItIsHanded) {
    wait(1s);
    EXPECT_FALSE(configQV().debug);
    EXPECT_THAT(configQV().appstoreID, testing::MatchesRegex("[0-9]{10}"));
    EXPECT_EQ(QVConfigSelectorByStore::getCurrentStore(), Store::google);
    EXPECT_TRUE(require<support::FakeNative>().device.statusBarHidden);
    EXPECT_TRUE(require<support::FakeNative>().device.keepAwake);

    adjust = [](Build& build) {
        build.config.debug = true;
        build.store = flagsOf(Store::amazon);
        build.simulator = true;
    };
    relaunch();
    wait(1s);
    EXPECT_TRUE(configQV().debug);
    EXPECT_TRUE(platform().simulator);
    EXPECT_EQ(QVConfigSelectorByStore::getCurrentStore(), Store::amazon);
}

TEST_F(LaunchTest, StartsItsServicesInTheirOrder) {
    step(2);
    const auto calls = takeCalls();
    EXPECT_THAT(calls, testing::IsSupersetOf({"flurry.init", "tagManager.init", "appEvents.init",
                                              "analytics.setSampleRate"}));

    // The crash reports, analytics, the data version's install hit, the adverts, then the shop,
    // whose store layer starts the attribution tracker.
    const std::vector<std::string> order = {"crashReports.init",
                                            "installReferrer.request",
                                            "analytics.newTracker",
                                            "analytics.sendEventHit",
                                            "QVNPersistence.retrieveKey",
                                            "appTracker.init",
                                            "store.init"};
    std::vector<std::ptrdiff_t> places;
    places.reserve(order.size());
    for (const std::string& call : order) {
        places.push_back(std::ranges::find(calls, call) - calls.begin());
    }
    EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(calls);
    EXPECT_LT(places.back(), std::ssize(calls));

    // The home screen waits behind the loading screen, above the background.
    const QVContentStack& stack = *require<GlobalContentStack>().stack;
    EXPECT_THAT(stack.moduleNames(), ElementsAre("ContentBackground", "QVContentLoading"));
    wait(10s);
    EXPECT_THAT(stack.moduleNames(), ElementsAre("ContentBackground", "ContentHome"));
}

TEST_F(LaunchTest, AsksForHighShaderPrecisionOnlyWhereTheDeviceAffordsIt) {
    EXPECT_FALSE(require<ShaderPrecision>().high);
    for (const auto& [hardware, high] : {std::pair{"iPhone10,3", true}, {"iPhone4,1", false}}) {
        adjust = [hardware](Build&) {
            require<DeviceInfo>().platformName = "iPhone OS";
            require<DeviceInfo>().architecture = hardware;
        };
        relaunch();
        EXPECT_EQ(require<ShaderPrecision>().high, high) << hardware;
    }
}

TEST_F(LaunchTest, HasEverySoundLoadedBeforeTheFirstScreenPlaysIt) {
    const auto loaded = [](SoundRef sound) {
        return !sound.record() || require<QVAudio>().soundIsLoaded(sound);
    };
    // With no loading screen, the home screen starts at the next step.
    for (const bool simulator : {false, true}) {
        adjust = [simulator](Build& build) { build.simulator = simulator; };
        relaunch();
        EXPECT_TRUE(std::ranges::all_of(groups::kGeneralSoundGroup, loaded) &&
                    std::ranges::all_of(groups::kGameSoundGroup, loaded));
        console.clear();
        wait(6s);
        EXPECT_EQ(require<GlobalContentStack>().stack->moduleNames().back(), "ContentHome");
        EXPECT_THAT(console, testing::Each(testing::Not(testing::HasSubstr("not loaded"))))
            << "simulator: " << simulator;
        EXPECT_TRUE(std::ranges::all_of(groups::kGeneralSoundGroup, loaded));
    }
}

TEST_F(LaunchTest, OnlyTheFirstLaunchIsTheInstall) {
    EXPECT_TRUE(require<QVVersion>().isFirstSession());
    relaunch();
    EXPECT_FALSE(require<QVVersion>().isFirstSession());
    EXPECT_EQ(require<QVVersion>().getVersion(), 2);
}

TEST_F(LaunchTest, KnowsItsPricesAtOnceAndKeepsWhatIsBought) {
    step();
    const QVProduct* pack = require<QVProducts>().getProduct(kProductCoinPack1);
    EXPECT_EQ(require<QVShop>().getLocalizedIAPPrice(*pack), "$0.99");

    require<QVShop>().buy(pack);
    require<support::FakeNative>().alerts.press(1);
    wait(100ms);
    relaunch();

    EXPECT_EQ(require<QVCredits>().getCredits(kCreditSoftCurrency), 800);
}

TEST_F(LaunchTest, AFirstLaunchSavesItsTables) {
    ASSERT_GE(QVTableToDisk::getAllMetadata().value().size(), 4U);
    // What the first and the last modules to load set.
    const Json saved = require<QVTableToDisk>().read("QVSettingsFile.json").value();
    EXPECT_EQ(field(saved, "kQVFBData"), Json::object());
    EXPECT_EQ(field(saved, "QVAchievementsManagerCurrentLevel"), 0);
}

TEST_F(LaunchTest, FindsItsTablesEvenWhenTheirMetadataIsLost) {
    require<QVTableToDisk>().write({{"coins", 5}}, "purse");
    relaunch([&] {
        // With its log: a database is never lost while the game has it open.
        const auto lost =
            dataFolder.path() / "documents" / QVTableToDisk::getMetadataDatabaseFilename();
        for (const char* part : {"", "-wal", "-shm"}) {
            std::filesystem::remove(lost.string() + part);
        }
    });
    EXPECT_EQ(require<QVTableToDisk>().read("purse"), (Json{{"coins", 5}}));
}

TEST_F(LaunchTest, SeedsTheFirstPlaysOnlyWhenTheyCannotBeRead) {
    EXPECT_EQ(firstPlays().size(), 9U);
    EXPECT_EQ(asBool(field(firstPlays(), "MinigameTires")), true);

    writeFirstPlays(R"({"firstPlays": {"MinigameRun": false}})");
    relaunch();
    EXPECT_EQ(toJsonText(firstPlays()), R"({"MinigameRun":false})");

    writeFirstPlays("{broken");
    relaunch();
    EXPECT_EQ(firstPlays().size(), 9U);
    EXPECT_THAT(takeFaults(), testing::Not(testing::IsEmpty()));
}

TEST_F(LaunchTest, EachSuspendAsksForTheReminders) {
    int asked = 0;
    const auto listener = sharedBus().listen(kScheduleLocalNotifications, [&] { ++asked; });
    for (const auto type : {SystemEvent::Type::suspend, SystemEvent::Type::resume,
                            SystemEvent::Type::suspend, SystemEvent::Type::exit}) {
        require<Application>().send({type});
    }
    EXPECT_EQ(asked, 2);
}

TEST_F(LaunchTest, WithRemindersOffASuspendCancelsTheOldOnesAndSchedulesNone) {
    localNotifications().setEnableLocalNotifications(false);
    require<support::FakeNative>().device.badge = 3;
    int asked = 0;
    const auto listener = sharedBus().listen(kScheduleLocalNotifications, [&] { ++asked; });
    takeCallsOf("notifications");

    require<Application>().send({SystemEvent::Type::suspend});

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(require<support::FakeNative>().device.badge, 3);
    const auto calls = takeCallsOf("notifications");
    EXPECT_THAT(calls, testing::Contains(testing::StartsWith("cancelNotification")));
    EXPECT_THAT(calls,
                testing::Not(testing::Contains(testing::StartsWith("scheduleNotification"))));
}

TEST_F(LaunchTest, ASuspendOnTheLoadingScreenKeepsTheClientsReminders) {
    const CaseSlot slot = caseSlot(1);
    require<CaseManager>().addNewCase(slot);
    require<CaseManager>().save();
    require<QVCredits>().setCredits(slot.energyCredit, 0);
    relaunch();

    std::vector<std::string> reminded;
    require<CaseServices>().remind = [&](const Reminder& reminder) {
        reminded.push_back(reminder.notification);
    };
    require<Application>().send({SystemEvent::Type::suspend});
    require<CaseServices>().remind = {};

    EXPECT_THAT(reminded, ElementsAre("EnergyRestoredSingle"));
}

}  // namespace
}  // namespace game

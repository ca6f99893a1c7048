/*
 * Covers the developer tools: the logger, the overlay with frame times, the debug keys, the claim
 * and leak trackers and the level reader. The fixture turns debug on in its constructor, ahead of
 * the launch, and the release test has to relaunch after turning it off. Touches and keys are
 * queued and take effect as time moves on, so the helpers step or wait after queueing. Results are
 * read from the captured console, the log file and the texts visible on the stage.
 */
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/debug/QVDameReader.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/core/debug/QVLeakDetector.hpp"
#include "qvlibrary/core/debug/QVLogger.hpp"
#include "qvlibrary/core/debug/QVTracker.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DebugToolsTest : public support::LibraryTest {
protected:
    DebugToolsTest() { config.debug = true; }

    static std::vector<std::string> shown() {
        std::vector<std::string> values;
        for (const auto& seen : describeVisible(require<Stage>())) {
            values.push_back(seen.value);
        }
        return values;
    }

    // Each tap takes 200 ms, so three in a row are quick enough to count as one gesture.
    void tap(int times) {
        for (int i = 0; i < times; ++i) {
            require<Touches>().queue(TouchPhase::began, 1, {20, 5});
            require<Touches>().queue(TouchPhase::ended, 1, {20, 5});
            wait(200ms);
        }
    }

    void release(const std::string& key) {
        require<Keys>().queue({KeyEvent::Phase::up, key});
        step();
    }
};

TEST_F(DebugToolsTest, AReleaseBuildLogsAndShowsNothing) {
    config.debug = false;
    relaunch();
    QVLogger::error("lost");
    require<QVDebug>().showFPS();
    EXPECT_THAT(console, IsEmpty());
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(require<QVDebug>().isEnabled());
}

TEST_F(DebugToolsTest, PlainValuesReachTheConsoleAndTheFile) {
    QVLogger::log(kLoggerWarning, "low", 2.5);
    QVLogger::info(Json{{"a", 1}});
    // Each call begins with an empty line and numbers its values from 1. The table gets its own
    // printTable output after the prefix, and the file receives the two plain values without any
    // prefix.
    EXPECT_THAT(console, ElementsAre("", "WARNING:1: low", "WARNING:2: 2.5", "",
                                     "INFO:1: ", StartsWith("printTable call")));
    EXPECT_EQ(require<Files>().read("log.txt", Directory::documents), "low\n2.5\n");
}

TEST_F(DebugToolsTest, ThreeQuickTapsHideAndShowTheOverlay) {
    require<Touches>();
    require<QVDebug>().showFPS();
    tap(2);
    // The pause ends the first pair of taps. Were they still counted, the first tap of the next
    // pair would make three and hide the overlay.
    wait(1s);
    tap(2);
    EXPECT_THAT(shown(), Contains("60/60/60 fps"));
    tap(1);
    EXPECT_THAT(shown(), IsEmpty());
    tap(3);
    EXPECT_THAT(shown(), Contains(StartsWith("T: ")));

    require<QVDebug>().setEnabled(false);
    EXPECT_THAT(shown(), IsEmpty());
    // Disabling hides the overlay but does not unhook the gesture, so three taps bring it back.
    tap(3);
    EXPECT_THAT(shown(), Contains(StartsWith("T: ")));
}

TEST_F(DebugToolsTest, EachChangeOfTheSettingsKeepsWhatItDoesNotName) {
    auto& debug = require<QVDebug>();
    debug.setDisplayConfig({.showFrameTimeAsFPS = false, .updateInterval = 3});
    // This call names the font size alone. The frame time setting and the interval from the call
    // before must not fall back to their defaults.
    debug.setDisplayConfig({.fontSize = 12});
    debug.showFPS({.showMemoryUsage = false});
    step();

    const DebugDisplayConfig& kept = debug.displayConfig();
    EXPECT_FALSE(kept.showFrameTimeAsFPS);
    EXPECT_EQ(kept.updateInterval, 3);
    EXPECT_EQ(kept.fontSize, 12);
    EXPECT_FALSE(kept.showMemoryUsage);
    EXPECT_EQ(kept.maxSavedTimes, DebugDisplayConfig{}.maxSavedTimes);
    // At 60 frames a second a frame takes 16.67 ms, which is shown without its fraction as 16.
    EXPECT_THAT(shown(), Contains("16/16/16 ms"));
}

TEST_F(DebugToolsTest, KeysToggleTheDrawModeAndTheNavigationBar) {
    auto& debug = require<QVDebug>();
    debug.addDebugToggles();
    // The order matters, as each press starts from the mode left by the last: volumeDown turns
    // wireframe into hybrid, and a second volumeDown returns to standard.
    const std::pair<const char*, DrawMode> presses[] = {{"volumeUp", DrawMode::wireframe},
                                                        {"volumeDown", DrawMode::hybrid},
                                                        {"volumeDown", DrawMode::standard}};
    for (const auto& [key, mode] : presses) {
        release(key);
        EXPECT_EQ(debug.drawMode(), mode);
    }
    // The simulated bar takes 30 of the 480 units of height, and the second press gives them back.
    release("m");
    EXPECT_EQ(screenHeight(), 450);
    release("m");
    EXPECT_EQ(screenHeight(), 480);
}

TEST_F(DebugToolsTest, AClaimEndsWithItsTrackerAndMisuseThrowsOnlyInDebug) {
    QVTracker claims;
    auto tracker = std::make_shared<int>();
    EXPECT_THROW(claims.tracker_untrack(tracker), AssertionError);
    claims.tracker_track(tracker);
    EXPECT_THROW(claims.tracker_track(tracker), AssertionError);
    // The flag is read at each call, so no relaunch is needed. The claim made twice is now
    // accepted and still counts as one: a single reset ends it.
    require<ConfigQV>().debug = false;
    claims.tracker_track(tracker);
    EXPECT_TRUE(claims.tracker_isTrackedBy(tracker));
    // The claim must not keep its tracker alive. Once the last owner lets go, it lapses without a
    // call to tracker_untrack.
    tracker.reset();
    EXPECT_FALSE(claims.tracker_isTracked());
}

TEST_F(DebugToolsTest, TheLeakDetectorListsWhatIsStillAlive) {
    QVLeakDetector detector;
    const auto kept = std::make_shared<int>();
    detector.track(kept);
    // This object dies at the end of the statement, so the detector must hold it weakly and report
    // 1 object, not 2.
    detector.track(std::make_shared<int>());
    detector.start();
    detector.start();
    wait(500ms);
    EXPECT_EQ(console.size(), 4);
    EXPECT_THAT(console, Contains("Sprig objects tracked:\t1"));
}

TEST_F(DebugToolsTest, ALevelsLinksAreJoinedAcrossLayers) {
    // No item has link id 9, so the second link has to be dropped without an error and leave one
    // entry in linksTo.
    EditorLevel source{.links = {{1, 2}, {1, 9}}};
    source.layers.resize(2);
    source.layers[0].items.emplace_back().linkId = 1;
    source.layers[1].items.emplace_back().linkId = 2;
    require<QVRequire>().defineValue("Level", source);

    const auto level = QVDameReader::readFile("Level");
    const auto& door = level->layers[0].items[0];
    const auto& key = level->layers[1].items[0];
    // The links are compared by address: they must point at the items inside the returned level,
    // not at copies.
    EXPECT_THAT(door.linksTo, ElementsAre(&key));
    EXPECT_THAT(key.linksFrom, ElementsAre(&door));
}

}  // namespace
}  // namespace qv

/*
 * Resizes the screen and checks the edges worked out from it. A layout area of 320 by 480 is
 * scaled to fit and centred, so spare room is split between opposite edges.
 */
#include "engine/base/Application.hpp"
#include "engine/display/Screen.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using QVScreenDimensionsTest = support::LibraryTest;

TEST_F(QVScreenDimensionsTest, FollowsAResizeBeforeItSaysSo) {
    EXPECT_EQ(screenHeight(), 480);
    double announced = 0;
    sharedBus().add(kQVScreenDimensionsChanged, [&] { announced = screenHeight(); });

    require<Screen>().setPixelSize({640, 1136});
    EXPECT_EQ(announced, 568);
    // 1136 pixels at 2 a unit give 568, which is 88 more than 480, so 44 lie above.
    EXPECT_EQ(screenTop(), -44);
    EXPECT_EQ(screenBottom(), 524);
    EXPECT_EQ(screenFixedYZero(), 0);

    require<Screen>().setPixelSize({960, 480});
    EXPECT_EQ(screenLeft(), -320);
    // A 480 by 320 frame with the same centre starts at (320 - 480) / 2 = -80 and (480 - 320) / 2
    // = 80.
    EXPECT_EQ(screenFixedXZero(), -80);
    EXPECT_EQ(screenFixedYZero(), 80);
}

TEST_F(QVScreenDimensionsTest, LeavesRoomForTheKindleFiresBar) {
    require<DeviceInfo>().model = "Kindle Fire";
    EXPECT_EQ(screenHeight(), 470);
    EXPECT_EQ(screenBottom(), 470);
    EXPECT_EQ(centerY(), 235);
}

TEST_F(QVScreenDimensionsTest, KeepsAskingForImmersiveModeOnTheGoogleStoreOnly) {
    config.forceImmersive = true;
    for (const bool google : {true, false}) {
        store = {.google = google, .amazon = !google};
        // Comes after the store is set, and starts the count of requests at 0 again for the second
        // round.
        relaunch();
        const auto& native = require<support::FakeNative>();
        require<QVScreenDimensions>();
        require<Screen>().setPixelSize({640, 1136});
        require<Application>().send({SystemEvent::Type::suspend});
        require<Application>().send({SystemEvent::Type::resume});
        EXPECT_EQ(native.device.immersiveRequests, google ? 3 : 0);
    }
}

}  // namespace
}  // namespace qv

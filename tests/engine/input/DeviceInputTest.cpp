#include "engine/base/Application.hpp"
#include "engine/input/Keys.hpp"
#include "engine/input/Sensors.hpp"
#include "support/EngineTest.hpp"
#include "support/Touching.hpp"

namespace engine {
namespace {

using DeviceInputTest = support::EngineTest;

TEST_F(DeviceInputTest, TheBackKeyClosesTheApplicationOnlyWhenNobodyTakesIt) {
    int releases = 0;
    Connection program = require<Keys>().key.listen([&](const KeyEvent& event) {
        return event.phase == KeyEvent::Phase::up && ++releases > 0;
    });
    Connection dialog = require<Keys>().overlayKey.listen([](const KeyEvent&) { return true; });
    support::pressBack();
    dialog.disconnect();
    support::pressBack();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(require<Application>().exitRequested());

    program.disconnect();
    support::pressBack();
    EXPECT_TRUE(require<Application>().exitRequested());
}

TEST_F(DeviceInputTest, SensorsReportAtTheirFrequencyAndOnChange) {
    auto& sensors = require<Sensors>();
    int readings = 0;
    std::vector<std::string_view> turns;
    sensors.accelerometer.add([&](const AccelerometerEvent&) { ++readings; });
    sensors.orientationChanged.add([&](Orientation now) { turns.push_back(nameOf(now)); });
    wait(1s);
    EXPECT_EQ(readings, 0);

    sensors.setAccelerometerFrequency(25);
    sensors.queueReading({.xGravity = 0.5});
    sensors.queueOrientation(Orientation::landscapeLeft);
    wait(1s);
    EXPECT_EQ(readings, 25);
    EXPECT_THAT(turns, testing::ElementsAre("landscapeLeft"));
}

}  // namespace
}  // namespace engine

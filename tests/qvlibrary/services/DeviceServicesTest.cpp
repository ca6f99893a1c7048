/*
 * Checks the country lookup and the vibration switch through what listeners hear, what is on disk
 * and what the device counter shows. Lookup results are examined only after stepping, and the
 * switch is checked across a relaunch.
 */
#include "ServicesTest.hpp"
#include "engine/base/AppSettings.hpp"
#include "qvlibrary/services/device/QVGeolocation.hpp"
#include "qvlibrary/services/device/QVVibrate.hpp"

namespace qv {
namespace {

using DeviceServicesTest = ServicesTest;

TEST_F(DeviceServicesTest, AnnouncesTheCountryAndKeepsItThroughBadAnswers) {
    auto& location = require<QVGeolocation>();
    std::vector<Json> heard;
    const auto listener =
        location.listen(QVGeolocation::kValueChanged / "currentLocale",
                        [&](const std::string&, const Json& country) { heard.push_back(country); });
    EXPECT_TRUE(location.getCurrentGeolocation().is_null());
    step(2);

    // Neither host gives a usable country. The earlier "US" must survive both updates, and the
    // listener must not hear it again.
    for (const char* host : {"https://terms.trimtide.invalid", "https://nowhere.invalid"}) {
        require<AppSettings>() = AppSettings(Json{{"hosts", {{"geolocation", host}}}});
        location.updateGeolocation();
        step(2);
    }
    EXPECT_EQ(location.getCurrentGeolocation(), "US");
    EXPECT_THAT(heard, ElementsAre("US"));
}

TEST_F(DeviceServicesTest, VibratesUntilTheSwitchIsTurnedOff) {
    require<QVVibrate>().setEnabled(true);
    // Switching on leaves no stored value here.
    EXPECT_TRUE(onDisk("kQVVibrateEnabled").is_null());
    require<QVVibrate>().vibrate();
    EXPECT_EQ(native->device.vibrations, 1);

    require<QVVibrate>().setEnabled(false);
    relaunch();
    require<QVVibrate>().vibrate();
    // The counter starts again after the relaunch, so zero means this call did nothing and the off
    // setting was kept.
    EXPECT_EQ(native->device.vibrations, 0);
}

}  // namespace
}  // namespace qv

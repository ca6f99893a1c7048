/*
 * Gives the analytics tests one fixture and a JSON shorthand. The members hold the configuration
 * that `onLaunch` provides to the current runtime, so a test edits a member first and then
 * relaunches. `setRemote` and `serve` work the other way round: they replace an object of the run
 * in progress, so they belong after the relaunch.
 */
#pragma once

#include <fstream>

#include "engine/base/AppSettings.hpp"
#include "engine/base/Journal.hpp"
#include "engine/native/Plugins.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/analytics/tags/QVTagsManagerConfig.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;

// Text that does not parse makes `value()` throw, so a typing error in a test's JSON ends that
// test at once.
inline Json json(std::string_view text) {
    return parseJson(text).value();
}

/// A library test with the stand-ins, whose configuration can be changed before a `relaunch`.
class AnalyticsTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        auto& runtime = Runtime::current();
        runtime.provide<QVAnalyticsConfig>(analyticsConfig);
        runtime.provide<QVTagsManagerConfig>(tagsConfig);
        runtime.provide<QVBuildSettingsInfo>(build);
    }

    /// Sets what a stand-in of a tag service holds.
    static void setRemote(const std::string& service, std::string_view values) {
        // The whole settings object is replaced, so a second call for another service drops the
        // values of the first.
        require<AppSettings>() = AppSettings(Json{{"standIns", {{service, json(values)}}}});
    }

    /// Replaces this run's resources by one page of a reserved host.
    void serve(const std::string& page, std::string_view text) {
        const auto resources = dataFolder.path() / "resources";
        const auto file = resources / "web" / page;
        // A page name can hold a folder, as in `storage/rates.json`, and opening an output stream
        // creates no folders.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        require<Files>() = Files(resources, dataFolder.path());
    }

    QVAnalyticsConfig analyticsConfig{.propertyId = {{Store::google, "id-8"}}};
    QVTagsManagerConfig tagsConfig{
        .googleId = "container", .fileList = {"missing.json", "DefaultTagsData/GTMItemData.json"}};
    // Expected results depend on these values: version conditions compare stored flags with 9, and
    // the purchase tracker cuts the bundle id off product ids.
    Json build = {{"appName", "Test"},
                  {"bundleId", "com.example.test"},
                  {"version", "1.2"},
                  {"versionCode", 9}};
};

}  // namespace qv

/*
 * Sets up what the service tests share: remote tables that a test can write as JSON, faked native
 * dialogs and an analytics log. The remote tables are a member of the fixture, while the fakes are
 * looked up again at each launch, after the base class has prepared the run.
 */
#pragma once

#include "engine/base/Journal.hpp"
#include "engine/native/Plugins.hpp"
#include "engine/time/Calendar.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "support/AnalyticsLog.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Remote tables, as JSON texts by their names.
struct RemoteTables : TagProvider {
    std::string_view name() const override { return "test"; }
    void initGTM() override {}
    bool hasLoadedData() const override { return true; }
    // Single values are left unanswered, so remote settings reach the library through tables
    // alone.
    std::optional<std::string> getString(const std::string&) override { return {}; }
    std::optional<double> getNumber(const std::string&) override { return {}; }
    std::optional<bool> getBoolean(const std::string&) override { return {}; }
    // Decodes the text at each request, so a changed text counts from the next read on. Asking for
    // an unknown name adds an entry for it to the map.
    Ref<const Json> getTable(const std::string& key) override { return decodeTable(texts[key]); }
    void fetch(FetchCallback) override {}
    std::optional<ApplyResult> apply() override { return {}; }

    std::map<std::string, std::string> texts;
};

/// A library test with the device's dialogs faked and analytics logged.
class ServicesTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        // The manager receives a pointer to the member, so tables written after the launch are
        // seen as well.
        Runtime::current().provide<QVTagsManager>(std::vector<TagProvider*>{&remote});
        native = &require<support::FakeNative>();
        log = &require<support::AnalyticsLog>();
    }

    void relaunchOn(const std::string& platformName) {
        // The platform is set before the relaunch, so that the new run starts on it.
        device.platformName = platformName;
        relaunch();
    }

    /// A value as a run that began now would read it.
    static Json onDisk(std::string_view key) { return QVSettings().read(key); }

    RemoteTables remote;
    // Owned by the running runtime; both pointers are set in onLaunch.
    support::FakeNative* native = nullptr;
    support::AnalyticsLog* log = nullptr;
};

}  // namespace qv

#include "engine/base/Faults.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using QVErrorAnalyticsTest = support::LibraryTest;

TEST_F(QVErrorAnalyticsTest, AReleaseBuildTellsOnlyTheCrashReporter) {
    const auto& native = require<support::FakeNative>();
    std::vector<std::string> reports;
    QVErrorAnalytics::sendErrorMessage("Early: lost");
    QVErrorAnalytics::init([&](const std::string& description, const std::string& stackTrace) {
        reports.push_back(description);
        EXPECT_THAT(stackTrace, HasSubstr("QVErrorAnalyticsTest.cpp"));
        QVErrorAnalytics::sendErrorMessage("Reporter: failed too");
    });
    QVErrorAnalytics::sendErrorMessage("Files: failed");

    EXPECT_THAT(reports, ElementsAre("Files: failed"));
    EXPECT_THAT(takeFaults(), ElementsAre("Early: lost", "Files: failed", "Reporter: failed too"));
    EXPECT_THAT(console, IsEmpty());
    EXPECT_THAT(native.alerts.open, IsEmpty());
}

TEST_F(QVErrorAnalyticsTest, ADebugBuildShowsTheFault) {
    require<ConfigQV>().debug = true;
    const auto& native = require<support::FakeNative>();
    QVErrorAnalytics::sendErrorMessage("Files: failed");
    EXPECT_EQ(console.at(0), "QVErrorAnalytics.sendErrorMessage called with no QVCrashlytics!");
    EXPECT_EQ(native.alerts.open.at(0).title, "Recoverable error");
    takeFaults();
}

TEST_F(QVErrorAnalyticsTest, ALastingFaultIsSentOnceARun) {
    for (int time = 0; time < 2; ++time) {
        QVErrorAnalytics::sendErrorMessageOnce("Fonts: damaged");
        QVErrorAnalytics::sendErrorMessageOnce("Photos: damaged");
    }
    EXPECT_THAT(takeFaults(), ElementsAre("Fonts: damaged", "Photos: damaged"));
    relaunch();
    QVErrorAnalytics::sendErrorMessageOnce("Fonts: damaged");
    EXPECT_THAT(takeFaults(), ElementsAre("Fonts: damaged"));
}

TEST_F(QVErrorAnalyticsTest, ASafeCallGivesItsResultOrBecomesACaughtError) {
    std::vector<bool> caught;
    const auto listener = require<Faults>().unhandledError.listen([&](const UnhandledError& error) {
        caught.push_back(error.safeCall);
        return true;
    });
    const auto half = [](int number) {
        if (number % 2 != 0) throw std::runtime_error("odd");
        return number / 2;
    };
    EXPECT_EQ(QVSafeCall::safeCall(half, 4), 2);
    EXPECT_EQ(QVSafeCall::safeCall(half, 3), std::nullopt);
    EXPECT_THAT(caught, ElementsAre(true));
    EXPECT_THAT(takeFaults(), ElementsAre("odd"));
}

}  // namespace
}  // namespace qv

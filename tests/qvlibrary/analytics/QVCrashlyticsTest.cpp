/*
 * Checks that script tracebacks are split into frames and that errors end up in crash reports.
 * Errors arrive by three ways: a message sent directly, an exception caught by a safe call and a
 * raised fault. The handler has to be initialised first; the reports are then read back from the
 * file they were written to. The last test makes reporting itself fail, to show that the first
 * error is not lost.
 */
#include "AnalyticsTest.hpp"
#include "desktop/standins/analytics/CrashReportStandIn.hpp"
#include "qvlibrary/analytics/crashes/QVCrashlytics.hpp"
#include "qvlibrary/analytics/crashes/Traceback.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/util/QVString.hpp"
#include "support/FakeNative.hpp"

namespace qv {
namespace {

using QVCrashlyticsTest = AnalyticsTest;

// Fails on each report, which forces the handler into its own error path.
struct FailingPlugin : CrashReportPlugin {
    void logSprigException(Text, Text) override { throw std::runtime_error("offline"); }
};

TEST_F(QVCrashlyticsTest, ReadsEachFormOfFrame) {
    device.platformName = "iPhone OS";
    relaunch();
    // Native frames have no line number and get 0. Angle brackets go when they enclose a file and
    // line, but `<lambda>` keeps them. A path is cut through its last `Engine/` folder. A line
    // that cannot be split still gives an empty frame.
    const std::pair<std::string, CrashStackFrame> cases[] = {
        {"Screens/Home:12: in function 'onTap'", {"Screens/Home", 12, "function 'onTap'"}},
        {"Home:3: in function <Home:1>", {"Home", 3, "function Home:1"}},
        {"Home:3: in function <lambda>", {"Home", 3, "function <lambda>"}},
        {"Home:3: in function <a<:2>", {"Home", 3, "function a<:2"}},
        {"[C]: in function 'error'", {"[C]", 0, "function 'error'"}},
        {"[C]: ?", {"[C]", 0, "?"}},
        {"/Users/a/Engine/b/Engine/init:5: in f </Users/a/Engine/x:2>",
         {"engine/init", 5, "f engine/x:2"}},
        {"(tail call): ", {}},
        {"", {}}};
    for (const auto& [line, frame] : cases) {
        EXPECT_THAT(parseTraceback("Failed\nstack traceback:\n\n\t" + line), ElementsAre(frame))
            << line;
    }
    // Without the heading the first line counts as a frame too; the final line break adds none.
    EXPECT_EQ(parseTraceback("no heading\n\ta: b\n").size(), 2U);
}

TEST_F(QVCrashlyticsTest, CountsErrorsAndKeepsEveryReport) {
    require<QVCrashlytics>().init();
    QVErrorAnalytics::sendErrorMessage("Module: recovered");
    QVSafeCall::safeCall([] { throw std::runtime_error("caught"); });
    require<Faults>().raise({.errorMessage = "uncaught"});
    require<QVCrashlytics>().logSprigException();
    EXPECT_EQ(takeFaults().size(), 3U);
    EXPECT_THAT(console, IsEmpty());

    const auto file = require<Files>().read(desktop::CrashReportStandIn::kFile, Directory::caches);
    std::vector<std::string> reports;
    for (const auto& line : QVString::split(file.value(), "\n")) {
        const Json report = json(line);
        reports.push_back(toJsonText(report["keys"]["Sprig Errors This Session"]) + " " +
                          report["message"].get<std::string>());
    }
    // The number is the error count of the session when the report was made, so the first report
    // shows 0. It is still 2 for the last one: the uncaught error did not raise it.
    EXPECT_THAT(reports, ElementsAre("0 Module: recovered", "1 (safecall) caught", "2 uncaught",
                                     "2 No message given to QVCrashlytics.logSprigException."));
    EXPECT_THAT(*file, HasSubstr(R"("file":"QVCrashlyticsTest.cpp")"));
}

TEST_F(QVCrashlyticsTest, ADebugBuildShowsTheErrorAlsoWhenItsReportFails) {
    config.debug = true;
    relaunch();
    // A reference to the live list, so alerts opened later appear in it.
    const auto& alerts = require<support::FakeNative>().alerts.open;
    require<Plugins>().add(CrashReportPlugin::kName, std::make_shared<FailingPlugin>());
    require<QVCrashlytics>().init();
    require<Faults>().raise({.errorMessage = "uncaught"});
    EXPECT_THAT(takeFaults(), ElementsAre("uncaught"));
    EXPECT_THAT(console, Contains("QVCrashlytics - Error Handling Error: offline"));
    // Stops the test here if an alert is absent, since the next lines index the list. The failed
    // report is shown first, then the error that led to it.
    ASSERT_EQ(alerts.size(), 2U);
    EXPECT_EQ(alerts[0].title, "Error Handling Error!");
    EXPECT_THAT(alerts[1].message, HasSubstr("uncaught"));
}

}  // namespace
}  // namespace qv

#pragma once

#include "desktop/standins/analytics/Noting.hpp"
#include "engine/base/FailingOnce.hpp"
#include "engine/native/CrashReportPlugin.hpp"

namespace desktop {

/// Keeps the reports among the caches, one line of JSON each. A file that has grown large is put
/// aside under ".old", in place of the one before. A file that cannot be written is told of on the
/// console once, until a report is kept again.
class CrashReportStandIn : public Noting<engine::CrashReportPlugin> {
public:
    static constexpr const char* kFile = "CrashReports.log";

    CrashReportStandIn() : Noting("crashReports") {}

    void init() override { note("init"); }
    void log(Text message) override;
    void setString(Text key, Text value) override { setKey("setString", key, value); }
    void setBool(Text key, bool value) override { setKey("setBool", key, value); }
    void setFloat(Text key, double value) override { setKey("setFloat", key, value); }
    void setInt(Text key, int value) override { setKey("setInt", key, value); }
    void setUserIdentifier(Text identifier) override {
        setKey("setUser", "identifier", identifier);
    }
    void setUserName(Text name) override { setKey("setUser", "name", name); }
    void setUserEmail(Text address) override { setKey("setUser", "email", address); }
    void logSprigException(Text message, Text frames) override;
    void crash() override;

private:
    void setKey(Text call, Text key, const engine::Json& value);
    void keep(engine::Json report);

    engine::Json keys_ = engine::Json::object();
    std::string log_;  ///< Since the last report.
    engine::FailingOnce failing_;
};

}  // namespace desktop

#pragma once

#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// The crash-report service. This base drops everything, and serves a build without one.
class CrashReportPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.crashlytics";

    using Text = const std::string&;

    virtual void init() {}
    virtual void log(Text /*message*/) {}
    virtual void setString(Text /*key*/, Text /*value*/) {}
    virtual void setBool(Text /*key*/, bool /*value*/) {}
    virtual void setFloat(Text /*key*/, double /*value*/) {}
    virtual void setInt(Text /*key*/, int /*value*/) {}
    virtual void setUserIdentifier(Text /*identifier*/) {}
    virtual void setUserName(Text /*name*/) {}
    virtual void setUserEmail(Text /*address*/) {}

    /// Reports an error that the program survives. The frames are a JSON list of records with
    /// "file", "line" and "location", the innermost first.
    virtual void logSprigException(Text /*message*/, Text /*frames*/) {}

    /// Ends the application as a crash would.
    virtual void crash() {}
};

}  // namespace engine

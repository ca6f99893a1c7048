#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What "QVBuildSettings.json" says of this build.
struct QVBuildSettingsInfo {
    /// Reads the shipped file. One that cannot be read is reported, and leaves every field empty.
    QVBuildSettingsInfo();
    explicit QVBuildSettingsInfo(const Json& record);

    bool usesFeature(std::string_view feature) const;

    std::string appName;  ///< Also a translation key.
    std::string bundleId;
    std::string version;
    int versionCode = 0;
    std::optional<std::string> buildName;
    std::optional<std::string> parseEnvironment;
    std::vector<std::string> usesFeatures;
};

inline const QVBuildSettingsInfo& buildSettings() {
    return require<QVBuildSettingsInfo>();
}

}  // namespace qv

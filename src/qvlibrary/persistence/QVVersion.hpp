#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

constexpr const char* kQVVersionNumber = "QVVersionNumber";

/// Brings the saved data up by one version, and says whether that worked.
using DataFixture = std::function<bool()>;

/// The game must provide it.
struct QVVersionConfig {
    int version = 1;  ///< The latest data version.

    /// By the version that each leads to. A version with none needs no migration.
    std::map<int, DataFixture> fixtures;

    /// Run once, for data that has no version yet.
    std::vector<Action> initialSetup;
};

/// Gives the saved data a version, migrates what an older build saved, and records the install.
class QVVersion {
public:
    /// Brings the data to the latest version and logs an install or an update. Gives whether the
    /// data had a version before.
    bool init();

    /// Stops at a fixture that fails; the next launch tries that one again.
    void forwardToVersion(int targetVersion) const;
    bool canForwardToVersion(int targetVersion) const;
    bool loadFixture(const DataFixture& fixture) const;

    std::optional<int> getVersion() const;
    bool isFirstSession() const { return firstSession_; }
    std::optional<std::int64_t> getInstallTime() const;
    std::optional<std::string> getInstallLocalDateTime() const;

private:
    void logLaunch(bool versioned);

    bool firstSession_ = false;
};

}  // namespace qv

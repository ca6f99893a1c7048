#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

constexpr const char* kQVVersionNumber = "QVVersionNumber";

/// Brings the saved data up by one version, and says whether that worked.
using DataFixture = std::function<bool()>;

/// What the resolver keeps under a fixture module's path: its functions by name.
using FixtureModule = std::map<std::string, DataFixture, std::less<>>;
using SetupModule = std::map<std::string, Action, std::less<>>;

/// The function `load` of the fixture module at the path `module`.
struct FixtureByName {
    std::string module;
    std::string load;
};

/// The function `init` of the setup module at the path `module`.
struct SetupByName {
    std::string module;
    std::string init;
};

using Fixture = std::variant<DataFixture, FixtureByName>;
using SetupStep = std::variant<Action, SetupByName>;

/// The game must provide it.
struct QVVersionConfig {
    int version = 1;  ///< The latest data version.

    /// By the version that each leads to. A version with none needs no migration.
    std::map<int, Fixture> fixtures;

    /// Run once, for data that has no version yet. A step by name runs only where its module
    /// has that function.
    std::vector<SetupStep> initialSetup;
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
    /// A fixture by name must be there.
    bool loadFixture(const Fixture& fixture) const;

    std::optional<int> getVersion() const;
    bool isFirstSession() const { return firstSession_; }
    std::optional<std::int64_t> getInstallTime() const;
    std::optional<std::string> getInstallLocalDateTime() const;

private:
    void logLaunch(bool versioned);

    bool firstSession_ = false;
};

}  // namespace qv

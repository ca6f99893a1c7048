/*
 * Keeps a data version in the settings and moves saved data up to the configured one, a version at
 * a time. Data that has a version runs its outstanding fixtures; data without one runs the setup
 * steps and takes the latest version at once. The running build is then compared with the one
 * logged last, which decides whether an install, an update or nothing is reported. Apart from the
 * first-session flag, all state lives in QVSettings.
 */
#include "qvlibrary/persistence/QVVersion.hpp"

#include "engine/base/Console.hpp"
#include "engine/time/Calendar.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

constexpr const char* kLoggedVersion = "kLoggedVersion";
constexpr const char* kAppInstallTime = "kAppInstallTime";
constexpr const char* kAppInstallLocalDateTime = "kAppInstallLocalDateTime";

const QVVersionConfig& versionConfig() {
    const auto* config = findModule<QVVersionConfig>();
    ensure(config, "ERROR : QVVersion : init - QVVersionConfig not found!");
    return *config;
}

void setVersion(int version) {
    require<QVSettings>().write(kQVVersionNumber, version);
}

/// The function of that name of the module at that path, or nothing.
template <class Module>
auto memberOf(const std::string& path, const std::string& name)
    -> std::optional<typename Module::mapped_type> {
    const auto module = require<QVRequire>().load<Module>(path);
    if (!module) return std::nullopt;
    const auto found = module->find(name);
    // An entry that holds an empty function counts as absent, so that callers can call whatever
    // they get.
    if (found == module->end() || !found->second) return std::nullopt;
    return found->second;
}

void runSetupStep(const SetupStep& step) {
    if (const auto* function = std::get_if<Action>(&step)) {
        callIfSet(*function);
    } else {
        const auto& [module, init] = std::get<SetupByName>(step);
        if (const auto function = memberOf<SetupModule>(module, init)) (*function)();
    }
}

}  // namespace

bool QVVersion::init() {
    const QVVersionConfig& config = versionConfig();
    // Read before anything is written, since setVersion gives new data a version too, and
    // logLaunch needs the earlier answer to tell an install from an update.
    const bool versioned = getVersion().has_value();
    if (versioned) {
        forwardToVersion(config.version);
    } else {
        for (const SetupStep& step : config.initialSetup) {
            runSetupStep(step);
        }
        // Written after the setup steps, so that a setup cut short leaves the data without a
        // version and starts again from its first step at the next launch.
        setVersion(config.version);
    }
    logLaunch(versioned);
    return versioned;
}

void QVVersion::logLaunch(bool versioned) {
    auto& settings = require<QVSettings>();
    const std::string build = buildSettings().version.empty() ? "Unknown" : buildSettings().version;
    const auto logged = settings.readAs(kLoggedVersion, asText);
    if (logged == build) return;

    // Data that has a version but no logged build counts as an update, so it gets no install time.
    const bool installed = !logged && !versioned;
    if (installed) firstSession_ = true;
    require<AnalyticsHook>().sendEventHit({"QV-General", installed ? "Install" : "Update", build});
    settings.write(kLoggedVersion, build);
    if (installed) {
        const auto now = epochSeconds();
        settings.write(kAppInstallTime, now);
        settings.write(kAppInstallLocalDateTime, formatDate("%Y-%m-%d %H:%M:%S %Z", now));
    }
}

void QVVersion::forwardToVersion(int targetVersion) const {
    const auto& fixtures = versionConfig().fixtures;
    const int current = getVersion().value_or(0);
    if (targetVersion < current) {
        printText(
            "WARNING : QVVersion : forwardToVersion - update version is older that current "
            "version!");
    }
    // With version 3 stored and 5 asked for, fixtures 4 and 5 run in turn; if 5 fails, the version
    // stays 4. With 5 stored and 3 asked for, the loop does not run and the version stays 5.
    for (int reached = current; reached < targetVersion; ++reached) {
        const auto fixture = fixtures.find(reached + 1);
        if (fixture != fixtures.end() && !loadFixture(fixture->second)) {
            QVErrorAnalytics::sendErrorMessage(fmt::format("Fixture #{} failed!", reached + 1));
            return;
        }
        // Recorded after each step, also one without a fixture, so that a fixture that worked is
        // not run again on its own result.
        setVersion(reached + 1);
    }
}

bool QVVersion::canForwardToVersion(int targetVersion) const {
    return targetVersion <= versionConfig().version;
}

bool QVVersion::loadFixture(const Fixture& fixture) const {
    if (const auto* function = std::get_if<DataFixture>(&fixture)) return (*function)();
    const auto& [module, load] = std::get<FixtureByName>(fixture);
    const auto function = memberOf<FixtureModule>(module, load);
    ensure(function.has_value(), "ERROR : QVVersion : loadFixture - load method {} not found!",
           load);
    return (*function)();
}

std::optional<int> QVVersion::getVersion() const {
    return require<QVSettings>().readAs(kQVVersionNumber, asInt);
}

std::optional<std::int64_t> QVVersion::getInstallTime() const {
    return require<QVSettings>().readAs(kAppInstallTime, asInt64);
}

std::optional<std::string> QVVersion::getInstallLocalDateTime() const {
    return require<QVSettings>().readAs(kAppInstallLocalDateTime, asText);
}

}  // namespace qv

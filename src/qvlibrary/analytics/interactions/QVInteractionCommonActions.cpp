/*
 * Implements the operations that criteria are built from, all working on one JSON record of usage
 * data. An update writes under the criterion's name, a condition later compares that entry with
 * the target, and a reset erases it. Versions are the exception: `updateVersion` writes the fixed
 * key "version", which `versionUpdate` reads whatever its criterion is called.
 */
#include "qvlibrary/analytics/interactions/QVInteractionCommonActions.hpp"

#include <cmath>

#include "engine/base/Numbers.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/interactions/QVInteraction.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace qv::QVInteractionCommonActions {
namespace {

std::string currentVersion() {
    return std::to_string(buildSettings().versionCode);
}

double countOf(const Json& data, const std::string& name) {
    return asNumber(field(data, name)).value_or(0);
}

bool isSet(const Json& value) {
    // An empty optional differs from false, so a non-null value that is no boolean counts as set.
    return !value.is_null() && asBool(value) != false;
}

/// A version code is stored as a text, and may be configured as a number.
std::optional<double> versionOf(const Json& value) {
    const auto text = asText(value);
    return text ? parseNumber(*text) : asNumber(value);
}

bool hasPassed(const Json& since, const Json& target, Seconds unit) {
    const auto time = asNumber(since);
    // The quotient keeps its fraction: with a target of 3 days, 2.5 days are too few and exactly 3
    // are enough. A missing target counts as 0.
    return !time || asNumber(target).value_or(0) <= (wallTime() - Seconds(*time)) / unit;
}

}  // namespace

void update::incremental(Json& data, const std::string& name, const Json&) {
    data[name] = countOf(data, name) + 1;
}

void update::flag(Json& data, const std::string& name, const Json& posted) {
    data[name] = asBool(posted) != false;
}

void update::flagVersion(Json& data, const std::string& name, const Json& posted) {
    Json& flags = data[name];
    // Flags of other versions are kept beside this one, as in {"119": true, "120": false}.
    // Anything that is no object is replaced.
    if (!flags.is_object()) flags = Json::object();
    flag(flags, currentVersion(), posted);
}

void update::value(Json& data, const std::string& name, const Json& posted) {
    if (posted.is_null()) {
        data.erase(name);
    } else {
        data[name] = posted;
    }
}

void update::timestamp(Json& data, const std::string& name, const Json&) {
    data[name] = wallTime().count();
}

bool condition::greater(const Json& data, const std::string& name, const Json& target) {
    return asNumber(target).value_or(0) <= countOf(data, name);
}

bool condition::equals(const Json& data, const std::string& name, const Json& target) {
    const Json& stored = field(data, name);
    // With nothing stored, a target of 0 holds, so a counter that was never fed equals 0.
    return isSet(stored) ? stored == target : asNumber(target) == 0.0;
}

bool condition::timeDiffInDays(const Json& data, const std::string& name, const Json& target) {
    return hasPassed(field(data, name), target, 24h);
}

bool condition::timeDiffInSeconds(const Json& data, const std::string& name, const Json& target) {
    return hasPassed(field(data, name), target, 1s);
}

bool condition::flag(const Json& data, const std::string& name, const Json& target) {
    // A missing flag matches a target of false. A target that is no boolean matches neither state,
    // so the criterion fails.
    return asBool(target) == isSet(field(data, name));
}

bool condition::flagVersion(const Json& data, const std::string& name, const Json& target) {
    // Numeric keys put 99 before 100, whereas as texts "100" would come first and the last entry
    // would not be the newest version.
    std::map<double, bool> flags;
    for (const auto& [version, flagged] : asRecord(field(data, name)).items()) {
        if (const auto code = parseNumber(version)) flags[*code] = isSet(flagged);
    }
    // With {"99": true} on build 100, a target of false holds: 99 is the newest flag and is set,
    // and 100 has none yet.
    return !flags.empty() && flags.rbegin()->second && flagOnCurrentVersion(data, name, target);
}

bool condition::flagOnCurrentVersion(const Json& data, const std::string& name,
                                     const Json& target) {
    return flag(field(data, name), currentVersion(), target);
}

bool condition::multiple(const Json& data, const std::string& name, const Json& target) {
    const double count = countOf(data, name);
    // Count 6 with target 3 leaves 0 and holds. A count of 0 would leave 0 too, hence the first
    // test. A target of 0 gives NaN, which never equals 0.
    return count != 0 && std::fmod(count, asNumber(target).value_or(0)) == 0;
}

bool condition::versionUpdate(const Json& data, const std::string&, const Json& target) {
    // The stored version wins over the target. With neither, the condition fails.
    auto last = versionOf(field(data, "version"));
    if (!last) last = versionOf(target);
    return last && *last < buildSettings().versionCode;
}

void reset::incremental(Json& data, const std::string& name) {
    data.erase(name);
}

void reset::flag(Json& data, const std::string& name) {
    data.erase(name);
}

void afterAction::updateVersion(QVInteraction& interaction) {
    interaction.usageData()["version"] = currentVersion();
}

}  // namespace qv::QVInteractionCommonActions

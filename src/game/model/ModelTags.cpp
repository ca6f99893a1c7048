/*
 * Reads the tuning values from the tag manager afresh on each call, pairing each key with the
 * default used in its place; nothing is cached here.
 */
#include "game/model/ModelTags.hpp"

#include "qvlibrary/analytics/tags/QVTagsManager.hpp"

namespace game::ModelTags {
namespace {

constexpr char kEnergyConstants[] = "kEnergyConstants";

// Replaces zero, a negative number or NaN with the table's own default for the key, or with the
// fallback if that default is no number. A value of -5 is thus never returned as it came.
double positiveNumber(const std::string& table, const std::string& key, double fallback) {
    const TagTable values = tags().getTable(table);
    const double value = values.getNumber(key, fallback);
    return value > 0 ? value : asNumber(values.getDefault(key)).value_or(fallback);
}

}  // namespace

std::string goalDataFileName() {
    return tags().getOneOf("kGoalDataFileName", {"GoalData1", "GoalData2"});
}

std::string dietDataFileName() {
    return tags().getOneOf("kDietDataFileName", {"DietData1"});
}

double maxEnergy() {
    return tags().getTable(kEnergyConstants).getNumber("kMaxEnergy", 10);
}

// Uses the positive check because an update interval of zero or less makes no sense.
Seconds energyUpdateTime() {
    return Seconds{positiveNumber(kEnergyConstants, "kEnergyUpdateTime", 600)};
}

double minigameStatsMultiplier() {
    return tags().getTable("kStatsConstants").getNumber("kMinigameStatsMultiplier", 1);
}

double coinsMultiplier() {
    return tags().getTable("kCurrencyConstants").getNumber("kCoinsMultiplier", 1);
}

double deadlineMultiplier() {
    return tags().getTable("kCaseConstants").getNumber("kDeadlineMultiplier", 1);
}

double failExperienceMultiplier() {
    return tags().getTable("kCaseConstants").getNumber("kCaseFailExperienceMultiplier", 0.5);
}

}  // namespace game::ModelTags

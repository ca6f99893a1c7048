/*
 * Moves an achievement's progress between JSON and memory, and applies events to it. Reading is
 * tolerant: a bad value is noted and replaced by a default, so the rest survives. An event goes to
 * the plain conditions and then along the sequence, where each group opens the next. Progress is
 * matched to the configured groups by position, so reading, writing and updating all have to keep
 * the positions.
 */
#include "qvlibrary/economy/achievements/Achievement.hpp"

namespace qv {
namespace {

/// A value that is there and is no record is noted.
const Json& recordIn(const Json& stored, SavedReading& reading) {
    // Null counts as absent and is not noted.
    if (!stored.is_null() && !stored.is_object()) reading.noteUnreadable();
    return asRecord(stored);
}

ConditionsProgress readGroup(const Json& stored, SavedReading& reading) {
    ConditionsProgress group;
    for (const auto& entry : recordIn(stored, reading).items()) {
        const Json& state = entry.value();
        // A bad entry is dropped alone; the other events of the group are still read.
        if (!state.is_object()) {
            reading.noteUnreadable();
            continue;
        }
        group[entry.key()] = {
            .accumulatedValue = reading.optional(field(state, "accumulatedValue"), asNumber),
            .lastValue = reading.optional(field(state, "lastValue"), asNumber),
            .completed = reading.orDefault(field(state, "completed"), asBool, false)};
    }
    return group;
}

Json groupToJson(const ConditionsProgress& group) {
    // Starts as an object, so a group without entries is written as an empty record and not as
    // null, which would be read back as an absent one.
    Json record = Json::object();
    for (const auto& [event, state] : group) {
        Json& stored = record[event];
        stored["completed"] = state.completed;
        if (state.accumulatedValue) stored["accumulatedValue"] = *state.accumulatedValue;
        if (state.lastValue) stored["lastValue"] = *state.lastValue;
    }
    return record;
}

// Saved progress may cover fewer groups than are configured. Asking for index 2 when one group is
// stored grows the list to three. Growth can move the groups, so a reference from an earlier call
// must not be kept.
ConditionsProgress& groupAt(AchievementProgress& progress, std::size_t index) {
    auto& groups = progress.sequentialConditions;
    if (groups.size() <= index) groups.resize(index + 1);
    return groups[index];
}

}  // namespace

AchievementProgress AchievementProgress::fromJson(const Json& stored, SavedReading& reading) {
    const Json& record = recordIn(stored, reading);
    AchievementProgress progress{
        .completed = reading.orDefault(field(record, "completed"), asBool, false),
        .open = reading.orDefault(field(record, "open"), asBool, false),
        .conditions = readGroup(field(record, "conditions"), reading)};
    const Json& groups = field(record, "sequentialConditions");
    if (!groups.is_null() && !groups.is_array()) reading.noteUnreadable();
    for (const Json& group : asList(groups)) {
        // An unreadable group still adds an empty one, so that those after it keep their
        // positions.
        progress.sequentialConditions.push_back(readGroup(group, reading));
    }
    return progress;
}

Json AchievementProgress::toJson() const {
    Json record = Json::object();
    // Flags that are false are left out, since fromJson takes an absent flag as false.
    if (completed) record["completed"] = true;
    if (open) record["open"] = true;
    if (!conditions.empty()) record["conditions"] = groupToJson(conditions);
    for (const ConditionsProgress& group : sequentialConditions) {
        // Empty groups are written too, because leaving one out would shift the later ones.
        record["sequentialConditions"].push_back(groupToJson(group));
    }
    return record;
}

// One event can carry through several groups: if it meets the first, it is applied to the second
// in the same call. Whether everything is met is only returned; savedInfo.completed is left to the
// caller.
bool Achievement::update(const std::string& event, double value) {
    updateConditions(conditions, savedInfo.conditions, event, value);
    bool previousMet = true;
    for (std::size_t i = 0; i < sequentialConditions.size(); ++i) {
        const Conditions& group = sequentialConditions[i];
        ConditionsProgress& progress = groupAt(savedInfo, i);
        if (previousMet) {
            updateConditions(group, progress, event, value);
            previousMet = conditionsMet(group, progress);
        } else {
            // Once one group is unmet, all later ones lose the progress that does not persist,
            // even if they had been met before.
            cleanConditions(group, progress);
        }
    }
    // Without a sequence previousMet is still true, and the plain conditions decide alone.
    return previousMet && conditionsMet(conditions, savedInfo.conditions);
}

void Achievement::clean() {
    cleanConditions(conditions, savedInfo.conditions);
    for (std::size_t i = 0; i < sequentialConditions.size(); ++i) {
        cleanConditions(sequentialConditions[i], groupAt(savedInfo, i));
    }
}

double Achievement::completePercent(Counting counting) const {
    // A missing part adds 0 below and is not counted here. Conditions at 50 and a sequence at 100
    // give 75, while conditions at 50 alone give 50.
    const int parts = !conditions.empty() + !sequentialConditions.empty();
    // With nothing to meet the goal counts as done, in line with update, and the division by zero
    // is avoided.
    if (parts == 0) return 100;
    return (getConditionsCompletePercent(conditions, savedInfo.conditions, counting) +
            getSequentialConditionsCompletePercent(sequentialConditions,
                                                   savedInfo.sequentialConditions, counting)) /
           parts;
}

}  // namespace qv

#include "qvlibrary/economy/achievements/Achievement.hpp"

namespace qv {
namespace {

ConditionsProgress readGroup(const Json& stored) {
    ConditionsProgress group;
    for (const auto& entry : asRecord(stored).items()) {
        const Json& state = entry.value();
        group[entry.key()] = {.accumulatedValue = asNumber(field(state, "accumulatedValue")),
                              .lastValue = asNumber(field(state, "lastValue")),
                              .completed = asBool(field(state, "completed")).value_or(false)};
    }
    return group;
}

Json groupToJson(const ConditionsProgress& group) {
    Json record = Json::object();
    for (const auto& [event, state] : group) {
        Json& stored = record[event];
        stored["completed"] = state.completed;
        if (state.accumulatedValue) stored["accumulatedValue"] = *state.accumulatedValue;
        if (state.lastValue) stored["lastValue"] = *state.lastValue;
    }
    return record;
}

ConditionsProgress& groupAt(AchievementProgress& progress, std::size_t index) {
    auto& groups = progress.sequentialConditions;
    if (groups.size() <= index) groups.resize(index + 1);
    return groups[index];
}

}  // namespace

AchievementProgress AchievementProgress::fromJson(const Json& stored) {
    AchievementProgress progress{.completed = asBool(field(stored, "completed")).value_or(false),
                                 .open = asBool(field(stored, "open")).value_or(false),
                                 .conditions = readGroup(field(stored, "conditions"))};
    for (const Json& group : asList(field(stored, "sequentialConditions"))) {
        progress.sequentialConditions.push_back(readGroup(group));
    }
    return progress;
}

Json AchievementProgress::toJson() const {
    Json record = Json::object();
    if (completed) record["completed"] = true;
    if (open) record["open"] = true;
    if (!conditions.empty()) record["conditions"] = groupToJson(conditions);
    for (const ConditionsProgress& group : sequentialConditions) {
        record["sequentialConditions"].push_back(groupToJson(group));
    }
    return record;
}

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
            cleanConditions(group, progress);
        }
    }
    return previousMet && conditionsMet(conditions, savedInfo.conditions);
}

void Achievement::clean() {
    cleanConditions(conditions, savedInfo.conditions);
    for (std::size_t i = 0; i < sequentialConditions.size(); ++i) {
        cleanConditions(sequentialConditions[i], groupAt(savedInfo, i));
    }
}

double Achievement::completePercent(Counting counting) const {
    const int parts = !conditions.empty() + !sequentialConditions.empty();
    if (parts == 0) return 100;
    return (getConditionsCompletePercent(conditions, savedInfo.conditions, counting) +
            getSequentialConditionsCompletePercent(sequentialConditions,
                                                   savedInfo.sequentialConditions, counting)) /
           parts;
}

}  // namespace qv

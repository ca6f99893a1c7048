/*
 * Compares event values with the conditions set on them, and measures how far each has come.
 * Updating stores the value or the sum together with the verdict, and conditionsMet reads only
 * that verdict, without comparing again. Progress entries are made on demand, so the reading
 * functions take a missing one as untouched.
 */
#include "qvlibrary/economy/achievements/Conditions.hpp"

#include <algorithm>

namespace qv {
namespace {

bool meets(const Condition& condition, double value) {
    switch (condition.evalFunc) {
        case EvalFunc::evalEqual: return value == condition.value;
        case EvalFunc::evalNotEqual: return value != condition.value;
        case EvalFunc::evalGreater: return value > condition.value;
        case EvalFunc::evalLower: return value < condition.value;
        case EvalFunc::evalLowerOrEqual: return value <= condition.value;
        // Leaves the switch for the return below, which also gives every path of the function a
        // value.
        case EvalFunc::evalGreaterOrEqual: break;
    }
    return value >= condition.value;
}

// Looks up without inserting, as the progress is const here; an event never seen gives an empty,
// uncompleted state.
ConditionProgress progressOf(const ConditionsProgress& progress, const std::string& event) {
    const auto found = progress.find(event);
    return found == progress.end() ? ConditionProgress{} : found->second;
}

double percent(double part, double whole) {
    // A whole of 0 or less gives 0, which avoids dividing by zero.
    return whole > 0 ? 100 * part / whole : 0;
}

}  // namespace

void updateConditions(const Conditions& conditions, ConditionsProgress& progress,
                      const std::string& event, double value) {
    const auto found = conditions.find(event);
    // Leaves before the lookup below, so events that the group does not ask about create no
    // progress.
    if (found == conditions.end()) return;
    const Condition& condition = found->second;
    ConditionProgress& state = progress[event];
    if (condition.cumulative) {
        // From here on value is the sum. With 7 stored, an event of 4 makes 11, which meets a
        // target of at least 10.
        value += state.accumulatedValue.value_or(0);
        state.accumulatedValue = value;
    } else {
        state.lastValue = value;
    }
    // Set anew on each event, so a last value that falls short withdraws an earlier success.
    state.completed = meets(condition, value);
}

void cleanConditions(const Conditions& conditions, ConditionsProgress& progress) {
    for (const auto& [event, condition] : conditions) {
        // Inserts an entry for every condition, including those that persist and are otherwise
        // left alone.
        ConditionProgress& state = progress[event];
        if (condition.persists) continue;
        state.accumulatedValue = 0;
        state.completed = false;
    }
}

bool conditionsMet(const Conditions& conditions, const ConditionsProgress& progress) {
    // An empty group counts as met.
    return std::ranges::all_of(
        conditions, [&](const auto& entry) { return progressOf(progress, entry.first).completed; });
}

double getConditionCompletePercent(const Condition& condition, const ConditionProgress& progress) {
    // Goes first because the ratios below need not give 100 for a met condition: 5 against an
    // upper limit of 10 would give 200.
    if (progress.completed) return 100;
    const double reached = progress.accumulatedValue.value_or(progress.lastValue.value_or(0));
    // For an upper limit the ratio is turned round, so it grows as the value falls: a limit of 10
    // and a value of 20 give 50.
    if (condition.evalFunc == EvalFunc::evalLowerOrEqual) return percent(condition.value, reached);
    // At the limit itself a strict comparison is still unmet. The added 1 keeps a limit of 10 and
    // a value of 10 at about 91, not 100.
    if (condition.evalFunc == EvalFunc::evalLower) return percent(condition.value, reached + 1);
    return percent(reached, condition.value);
}

double getConditionsCompletePercent(const Conditions& conditions,
                                    const ConditionsProgress& progress, Counting counting) {
    double sum = 0;
    int counted = 0;
    for (const auto& [event, condition] : conditions) {
        if (counting == Counting::persistent && !condition.persists) continue;
        sum += getConditionCompletePercent(condition, progressOf(progress, event));
        ++counted;
    }
    // If no condition counts, the divisor is 1 and the result is 0.
    return sum / std::max(counted, 1);
}

double getSequentialConditionsCompletePercent(const std::vector<Conditions>& groups,
                                              const std::vector<ConditionsProgress>& progress,
                                              Counting counting) {
    const ConditionsProgress none;
    double sum = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A group with no saved progress is measured against an empty one and still counts in the
        // mean: one finished group and one not yet stored give 50.
        sum += getConditionsCompletePercent(groups[i], i < progress.size() ? progress[i] : none,
                                            counting);
    }
    return groups.empty() ? 0 : sum / static_cast<double>(groups.size());
}

}  // namespace qv

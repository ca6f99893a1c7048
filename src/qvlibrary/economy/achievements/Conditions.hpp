#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

enum class EvalFunc {
    evalEqual,
    evalNotEqual,
    evalGreater,
    evalGreaterOrEqual,
    evalLower,
    evalLowerOrEqual
};

/// What an achievement asks of the values of one event.
struct Condition {
    double value = 0;
    EvalFunc evalFunc = EvalFunc::evalGreaterOrEqual;
    bool cumulative = false;  ///< The sum is compared, not the last value.
    bool persists = false;    ///< The progress survives a restart.
};

struct ConditionProgress {
    std::optional<double> accumulatedValue;
    std::optional<double> lastValue;
    bool completed = false;
};

/// Conditions that are to be met together, and their progress, by event name.
using Conditions = std::map<std::string, Condition>;
using ConditionsProgress = std::map<std::string, ConditionProgress>;

/// Which conditions count in a percentage.
enum class Counting { all, persistent };

/// Applies an event to the group's condition for it, if any. A met condition can become unmet.
void updateConditions(const Conditions& conditions, ConditionsProgress& progress,
                      const std::string& event, double value);

/// Clears the progress of the conditions that do not persist.
void cleanConditions(const Conditions& conditions, ConditionsProgress& progress);

bool conditionsMet(const Conditions& conditions, const ConditionsProgress& progress);

// Percentages are not held between 0 and 100.
double getConditionCompletePercent(const Condition& condition, const ConditionProgress& progress);
double getConditionsCompletePercent(const Conditions& conditions,
                                    const ConditionsProgress& progress,
                                    Counting counting = Counting::all);
double getSequentialConditionsCompletePercent(const std::vector<Conditions>& groups,
                                              const std::vector<ConditionsProgress>& progress,
                                              Counting counting = Counting::all);

}  // namespace qv

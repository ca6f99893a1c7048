#pragma once

#include <map>
#include <optional>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The rule by which the experience between two levels follows from the step before.
struct ExperienceProgression {
    enum class Type {
        kGeometricProgression,  ///< The step times `base`, up to the ceiling.
        kLinearProgression,     ///< The step plus `base`, up to the ceiling.
        kConstantProgression,   ///< Always `base`.
        kTabledProgression      ///< The table's entry; where it has none, the step again.
    };

    Type type = Type::kGeometricProgression;
    double base = 1.32;
    std::optional<double> ceiling;
    std::map<int, double> progressionTable;  ///< By the level that the step leads to.

    double stepTo(int level, double previousStep) const;
    Json toJson() const;
};

}  // namespace qv

#pragma once

#include <optional>

#include "game/model/CaseConfig.hpp"

namespace game {

Json toJson(const CaseConfig& config);

/// Nothing unless the value has a client's name, gender, energy credit and goal, with its stats,
/// intervals and time. Any other field that is missing or of the wrong type takes its default.
std::optional<CaseConfig> caseFromJson(const Json& record);

}  // namespace game

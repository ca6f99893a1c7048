#pragma once

#include <optional>

#include "game/model/CaseConfig.hpp"

namespace game {

Json toJson(const CaseConfig& config);

/// What a client's saved record gives.
struct CaseReading {
    /// Nothing unless the record has a client's name, gender, energy credit and goal, with its
    /// stats, intervals and time, each of them readable.
    std::optional<CaseConfig> config;

    /// False when a value that is there is of the wrong type or out of its range, so that it took
    /// its default or the client could not be read.
    bool whole = true;
};

CaseReading readCase(const Json& record);

}  // namespace game

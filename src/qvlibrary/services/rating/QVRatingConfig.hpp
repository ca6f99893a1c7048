#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The texts of a request for a rating, each a localisation key or a plain text.
struct RateAlert {
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> rateButton;
    std::optional<std::string> rateLaterButton;
    std::optional<std::string> rateCancelButton;

    /// What is no text counts as absent.
    static RateAlert fromJson(const Json& record);

    /// These texts, and the other's where these have none.
    RateAlert over(const RateAlert& other) const;
};

/// A game has to provide it.
struct QVRatingConfig {
    RateAlert texts;
    /// For each event, the counts or values at which the player is asked.
    std::map<std::string, std::vector<Json>> customEvents;
    std::optional<int> daysToPrompt;
    std::optional<int> usesToPrompt;  ///< Starts and resumes.
};

/// Fails an assertion when the game has provided none.
const QVRatingConfig& ratingConfig();

}  // namespace qv

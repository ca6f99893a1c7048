/*
 * Reads, merges and hands out what a game configures for rating requests; one table of keys and
 * member pointers drives both reading and merging, so a new text needs its row there to take part
 * in either.
 */
#include "qvlibrary/services/rating/QVRatingConfig.hpp"

#include "qvlibrary/core/Assert.hpp"

namespace qv {
namespace {

constexpr std::pair<const char*, std::optional<std::string> RateAlert::*> kTexts[] = {
    {"title", &RateAlert::title},
    {"message", &RateAlert::message},
    {"rateButton", &RateAlert::rateButton},
    {"rateLaterButton", &RateAlert::rateLaterButton},
    {"rateCancelButton", &RateAlert::rateCancelButton}};

}  // namespace

RateAlert RateAlert::fromJson(const Json& record) {
    RateAlert alert;
    for (const auto& [key, text] : kTexts) {
        alert.*text = asText(field(record, key));
    }
    return alert;
}

// Presence decides, not content: a title that is set but empty still replaces the other's "Rate
// us".
RateAlert RateAlert::over(const RateAlert& other) const {
    RateAlert alert = other;
    for (const auto& [key, text] : kTexts) {
        if (this->*text) alert.*text = this->*text;
    }
    return alert;
}

const QVRatingConfig& ratingConfig() {
    const auto* config = findModule<QVRatingConfig>();
    ensure(config, "ERROR : QVRating - QVRatingConfig not found!");
    return *config;
}

}  // namespace qv

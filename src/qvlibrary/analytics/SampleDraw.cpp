/*
 * Draws whether this install collects at a given rate, and carries that draw to and from JSON.
 */
#include "qvlibrary/analytics/SampleDraw.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Random.hpp"

namespace qv {

SampleDraw SampleDraw::draw(double rate) {
    // At a rate of 25, a random number of 0.2 collects and one of 0.3 does not.
    return {.rate = rate, .collecting = require<Random>().uniform() <= rate / 100};
}

std::optional<SampleDraw> SampleDraw::fromJson(const Json& record) {
    const auto rate = asNumber(field(record, "rate"));
    const auto collecting = asBool(field(record, "collecting"));
    if (!rate || !collecting) return std::nullopt;
    return SampleDraw{.rate = *rate, .collecting = *collecting};
}

Json SampleDraw::toJson() const {
    return {{"rate", rate}, {"collecting", collecting}};
}

}  // namespace qv

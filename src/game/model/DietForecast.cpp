/*
 * Turns each stat's steady daily change into the span of days it spends inside its target,
 * intersects the spans over the three stats and returns the earliest shared day as a duration.
 */
#include "game/model/DietForecast.hpp"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr Interval kFromZeroUp{0, kEndless};

/// The days from now during which a stat is inside its target. They may lie in the past.
std::optional<Interval> daysInside(double value, Interval target, double perDay) {
    if (perDay == 0) return target.contains(value) ? std::optional(kFromZeroUp) : std::nullopt;
    // From 20 towards 60 to 90 at 10 a day, this gives days 4 and 7. A negative rate reverses the
    // two, so they are sorted below.
    const double toLow = (target.low - value) / perDay;
    const double toHigh = (target.high - value) / perDay;
    return Interval{std::min(toLow, toHigh), std::max(toLow, toHigh)};
}

}  // namespace

std::optional<Seconds> forecastDiet(const GoalConfig& goal, const Diet& diet) {
    Interval together = kFromZeroUp;
    for (const Stat stat : kStats) {
        const Interval target = goal.finalInterval[stat].value_or(kFromZeroUp);
        const auto days = daysInside(goal.current[stat], target, diet.perDay[stat]);
        if (!days) return std::nullopt;
        together = {std::max(together.low, days->low), std::min(together.high, days->high)};
    }
    // Spans that only touch at one instant count as no meeting.
    if (together.low >= together.high) return std::nullopt;
    return together.low * Seconds{24h};
}

}  // namespace game

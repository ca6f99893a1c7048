/*
 * Turns a short list of stations into a smooth curve, and the curve into SVG path data. The
 * constructor gives each station a slope, `pointAt` evaluates the cubic between two neighbouring
 * stations, and `edge` strings such points together as Bézier segments. As the width is a cubic in
 * y, those segments follow it exactly, apart from rounding to two decimals.
 */
#include "bake/art/Profile.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/art/Expander.hpp"
#include "bake/art/Functions.hpp"

namespace bake {

Profile::Profile(std::string_view stations) {
    for (const std::string& station : splitList(stations)) {
        const std::size_t blank = station.find(' ');
        stations_.push_back(
            {toNumber(station.substr(0, blank)), toNumber(station.substr(blank + 1))});
    }
    if (stations_.size() < 2) throw std::runtime_error("a profile needs two stations");

    // The ends are flatter, so that they run smoothly into a round cap.
    constexpr double kEndSlope = 0.4;
    const std::size_t last = stations_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Point& before = stations_[i == 0 ? 0 : i - 1];
        const Point& after = stations_[std::min(i + 1, last)];
        // The slope of the line between both neighbours, or to the one neighbour at an end. For "0
        // 10, 10 20, 20 20" the middle gets 10 / 20 = 0.5 and the first 1 * 0.4 = 0.4. Stations
        // must differ in y, or this divides by zero.
        const double slope = (after.width - before.width) / (after.y - before.y);
        stations_[i].slope = i == 0 || i == last ? slope * kEndSlope : slope;
    }
}

Profile::Point Profile::pointAt(double y) const {
    // The search leaves out the first and last station, so `next - 1` and `next` both exist for
    // any y. Beyond the ends, the outermost cubic simply goes on.
    const auto next =
        std::ranges::upper_bound(stations_.begin() + 1, stations_.end() - 1, y, {}, &Point::y);
    const Point& a = *(next - 1);
    const Point& b = *next;
    const double span = b.y - a.y;
    const double mean = (b.width - a.width) / span;
    // These factors make the cubic meet the width and slope of both stations, so neighbouring
    // pieces join without a kink.
    const double square = (3 * mean - 2 * a.slope - b.slope) / span;
    const double cube = (a.slope + b.slope - 2 * mean) / (span * span);
    const double t = y - a.y;
    return {y, a.width + t * (a.slope + t * (square + t * cube)),
            a.slope + t * (2 * square + 3 * t * cube)};
}

std::string Profile::edge(double from, double to, double factor, double margin) const {
    std::vector<Point> points{pointAt(std::min(from, to))};
    std::ranges::copy_if(stations_, std::back_inserter(points), [&](const Point& station) {
        // Strict comparisons keep a station at either end from being added twice.
        return station.y > std::min(from, to) && station.y < std::max(from, to);
    });
    points.push_back(pointAt(std::max(from, to)));
    if (from > to) std::ranges::reverse(points);

    const auto tangent = [&](const Point& point, double dy) {
        return fmt::format("{:.2f},{:.2f}", (point.width + margin + point.slope * dy) * factor,
                           point.y + dy);
    };
    std::string path = tangent(points.front(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Negative when the path runs towards smaller y, which turns the handles round with it.
        const double third = (points[i].y - points[i - 1].y) / 3;
        path += fmt::format("C{} {} {}", tangent(points[i - 1], third), tangent(points[i], -third),
                            tangent(points[i], 0));
    }
    return path;
}

}  // namespace bake

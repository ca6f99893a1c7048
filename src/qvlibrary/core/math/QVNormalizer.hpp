#pragma once

#include <array>
#include <span>
#include <string>

namespace qv {

/// Rounds to a rung of an ascending ladder, so that wide-ranging numbers fall into a few classes.
namespace QVNormalizer {

using Ladder = std::span<const double>;

inline constexpr auto kDefaultLadder =
    std::to_array<double>({1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                           16,  17,  18,  19,  20,  25,  30,  35,  40,  45,  50,  60,  70,  80,  90,
                           100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000});

/// The top rung for anything above it.
double normalizeCeil(double value, double scale = 1, Ladder ladder = kDefaultLadder);

/// 0 below the first rung.
double normalizeFloor(double value, double scale = 1, Ladder ladder = kDefaultLadder);

}  // namespace QVNormalizer

/// Provided by a game whose scores come in larger units.
struct QVScoreConfig {
    double scale = 1;
};

namespace QVScoreNormalizer {

double normalize(double score);

/// The class of a play count: "7", "19", "20+", "25+", up to "100+".
std::string normalizePlayCount(double count);

}  // namespace QVScoreNormalizer

}  // namespace qv

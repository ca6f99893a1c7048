/*
 * Divides a value by its scale, finds the neighbouring rung by binary search and scales that back
 * up. The search relies on the ladder being in ascending order.
 */
#include "qvlibrary/core/math/QVNormalizer.hpp"

#include <algorithm>

#include "engine/base/Numbers.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

// A value on a rung stays there: 20 gives 20 and 21 gives 25. The ladder must not be empty.
double QVNormalizer::normalizeCeil(double value, double scale, Ladder ladder) {
    const auto rung = std::ranges::lower_bound(ladder, value / scale);
    return (rung == ladder.end() ? ladder.back() : *rung) * scale;
}

// The rung before the first one above is the highest not above the value: 24 gives 20, 25 gives
// 25.
double QVNormalizer::normalizeFloor(double value, double scale, Ladder ladder) {
    const auto above = std::ranges::upper_bound(ladder, value / scale);
    return above == ladder.begin() ? 0 : *std::prev(above) * scale;
}

double QVScoreNormalizer::normalize(double score) {
    return QVNormalizer::normalizeCeil(score, require<QVScoreConfig>().scale);
}

std::string QVScoreNormalizer::normalizePlayCount(double count) {
    constexpr double kLadder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 100};
    // From here on a class spans several counts, hence the "+": 27 gives "25+".
    constexpr double kFirstOpenClass = 20;
    const auto rung = formatNumber(QVNormalizer::normalizeFloor(count, 1, kLadder));
    return count < kFirstOpenClass ? rung : rung + "+";
}

}  // namespace qv

/*
 * Draws numbers from a single 64-bit state that moves on by a fixed step with each draw.
 */
#include "engine/base/Random.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

double Random::uniform() {
    // SplitMix64, of which the top 53 bits fill a double.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The largest result is 1 - 2^-53, so 1 itself never comes out.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    if (low > high) throw std::invalid_argument("random: the interval is empty");
    // The width is computed in double, where it cannot overflow: 1 to 6 is 6 wide, and a draw of
    // 0.5 gives 1 + 3 = 4.
    return static_cast<int>(low + std::floor(uniform() * (static_cast<double>(high) - low + 1)));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// The one generator behind every random draw. A seed gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// From 0 up to, but not including, 1.
    double uniform();
    double uniform(double low, double high) { return low + (high - low) * uniform(); }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t state_;
};

}  // namespace engine

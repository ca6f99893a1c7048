#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The last of the keys, sorted by time, that lies at or before `time`; null before the first.
template <typename Key>
const Key* keyAt(const std::vector<Key>& keys, double time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &*(next - 1);
}

/// A number that changes over the time of an animation.
struct Curve {
    /// The way to the next key is a cubic Bézier curve with two control values, which lie a third
    /// and two thirds of the time along. Straight lines and steps are special cases of it.
    struct Key {
        double time = 0;
        double value = 0;
        double control1 = 0;
        double control2 = 0;
        bool holds = false;  ///< The value stays as it is until the next key.
    };

    std::vector<Key> keys;  ///< Sorted by time; never empty.

    /// Before the first key and after the last, the curve has that key's value.
    double valueAt(double time) const;
};

}  // namespace engine

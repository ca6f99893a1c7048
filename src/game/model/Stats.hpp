#pragma once

#include <array>
#include <string_view>

namespace game {

enum class Stat { cardio, muscle, fat };

/// The order in which the stats are processed and shown.
inline constexpr std::array kStats{Stat::cardio, Stat::muscle, Stat::fat};

/// One value for each stat, reached by its name or by a `Stat`.
template <class Value>
struct PerStat {
    Value cardio{};
    Value muscle{};
    Value fat{};

    constexpr Value& operator[](Stat stat) { return pick(*this, stat); }
    constexpr const Value& operator[](Stat stat) const { return pick(*this, stat); }
    bool operator==(const PerStat&) const = default;

private:
    static constexpr auto& pick(auto& self, Stat stat) {
        if (stat == Stat::cardio) return self.cardio;
        return stat == Stat::muscle ? self.muscle : self.fat;
    }
};

using Stats = PerStat<double>;

/// Both ends belong to it.
struct Interval {
    double low = 0;
    double high = 0;

    constexpr bool contains(double value) const { return low <= value && value <= high; }
    bool operator==(const Interval&) const = default;
};

constexpr std::string_view toText(Stat stat) {
    return PerStat<std::string_view>{"cardio", "muscle", "fat"}[stat];
}

}  // namespace game

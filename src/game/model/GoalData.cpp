/*
 * Builds the two goal tables and picks the one in use. Both start from the same list of goals; the
 * second widens the offsets, moves the body tiers and drops the favourite workouts. Each table is
 * a static built on first use, and goalData() reaches one of them through ChosenGoalTable, which
 * settles the choice when it is constructed.
 */
#include "game/model/GoalData.hpp"

#include <algorithm>
#include <span>

#include "game/model/ModelTags.hpp"

namespace game {
namespace {

// A goal's minute has 61 seconds, so that a deadline first reads as its full time.
constexpr Seconds kMinute{61};
// The long minute carries over: an hour is 3660 seconds and a day 87840, so a goal of 5 days lasts
// 439200 seconds instead of 432000.
constexpr Seconds kHour = 60 * kMinute;
constexpr Seconds kDay = 24 * kHour;

// Rows fill GoalConfig by position, so its fields can't be reordered without changing each row.
// finalInterval is left out and starts without intervals.
std::vector<GoalConfig> goals() {
    using enum StoryType;
    constexpr auto any = FavoriteWorkout::any;
    constexpr auto cardio = FavoriteWorkout::cardioGainWorkout;
    constexpr auto muscle = FavoriteWorkout::muscleGainWorkout;
    constexpr auto fat = FavoriteWorkout::fatLossWorkout;
    // As a maximum level this means no upper bound.
    constexpr auto up = std::nullopt;

    // clang-format off
    return {
// name            story       likes   start          target          band    time          pays
{"Tutorial1",     first,      any,    {11, 11, 200}, {12, 12, 199},  0, 0,   30 * kMinute, 30, 10},
{"Tutorial2",     second,     any,    {10, 25, 140}, {60, 75, 90},   1, 1,   5 * kDay,   40, 20},
{"Easy1",         muscleGain, fat,    {20, 10, 120}, {60, 160, 90},  2, 4,   5 * kDay,   60, 100},
{"Easy2",         fatLoss,    muscle, {30, 30, 260}, {80, 90, 140},  2, 6,   5 * kDay,   60, 100},
{"Easy3",         cardioGain, fat,    {10, 30, 70},  {160, 70, 30},  2, 8,   5 * kDay,   60, 100},
{"EasyShort1",    muscleGain, cardio, {50, 20, 100}, {60, 60, 80},   5, 8,   20 * kHour, 80, 100},
{"MediumShort1",  cardioGain, muscle, {10, 40, 90},  {80, 70, 70},   8, 15,  20 * kHour, 100, 100},
{"Medium1",       muscleGain, fat,    {20, 10, 120}, {70, 170, 70},  8, 15,  5 * kDay,   100, 100},
{"MediumLonger1", fatLoss,    muscle, {5, 10, 210},  {115, 110, 90}, 8, 15,  7 * kDay,   150, 100},
{"MediumShort2",  cardioGain, fat,    {10, 40, 115}, {80, 70, 95},   8, 15,  20 * kHour, 100, 100},
{"Hard1",         muscleGain, cardio, {20, 10, 110}, {90, 190, 40},  15, up, 5 * kDay,   100, 100},
{"Hard2",         cardioGain, fat,    {10, 30, 110}, {190, 100, 40}, 15, up, 5 * kDay,   200, 100},
{"HardLonger1",   fatLoss,    muscle, {5, 10, 230},  {135, 140, 90}, 15, up, 7 * kDay,   300, 100},
{"HardLonger2",   muscleGain, cardio, {5, 10, 160},  {145, 170, 60}, 15, up, 7 * kDay,   300, 100},
{"HardShort1",    cardioGain, fat,    {10, 40, 90},  {70, 80, 70},   15, up, 20 * kHour, 100, 100},
{"HardShort2",    fatLoss,    muscle, {10, 40, 115}, {50, 70, 65},   15, up, 20 * kHour, 100, 100},
    };
    // clang-format on
}

std::vector<GoalConfig> goalsWithoutFavorites() {
    // Works on its own copy, so the first table keeps its favourites.
    std::vector<GoalConfig> list = goals();
    for (GoalConfig& goal : list) {
        goal.favoriteWorkout.reset();
        // Two goals of this table then share a name, so here a name alone doesn't tell one goal
        // from another.
        if (goal.name == "MediumShort2") goal.name = "MediumShort1";
    }
    return list;
}

PerStat<GoalOffsets> forEveryStat(GoalOffsets offsets) {
    return {offsets, offsets, offsets};
}

// Counts the bounds below the value and adds one, so a bound belongs to the tier it closes. With
// 39, 79 and 99, a value of 39 is tier 1, 39.5 is tier 2 and 100 is tier 4. The bounds must ascend
// for the binary search to work.
int tierOf(double value, std::span<const double> bounds) {
    return static_cast<int>(std::ranges::lower_bound(bounds, value) - bounds.begin()) + 1;
}

// The reference is bound once, at construction; a tag that changes later doesn't move an existing
// object to the other table.
struct ChosenGoalTable {
    const GoalTable& table =
        ModelTags::goalDataFileName() == "GoalData2" ? GoalData2() : GoalData1();
};

}  // namespace

int SkinTiers::fatTier(double value) const {
    return tierOf(value, fat);
}

int SkinTiers::muscleTier(double value) const {
    return tierOf(value, muscle);
}

const GoalTable& GoalData1() {
    static const GoalTable kTable{.offsets = forEveryStat({.different = 35, .equal = 5}),
                                  .characterSkinTiers = {.fat = {39, 79, 99}, .muscle = {44, 99}},
                                  .goals = goals()};
    return kTable;
}

const GoalTable& GoalData2() {
    static const GoalTable kTable{.offsets = forEveryStat({.different = 50, .equal = 5}),
                                  .characterSkinTiers = {.fat = {39, 99, 199}, .muscle = {49, 149}},
                                  .goals = goalsWithoutFavorites()};
    return kTable;
}

const GoalTable& goalData() {
    return require<ChosenGoalTable>().table;
}

}  // namespace game

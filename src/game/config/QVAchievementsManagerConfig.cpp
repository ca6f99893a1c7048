/*
 * Builds the achievement list from three hand-written records and a loop, then moves it into the
 * returned configuration, which is thus a new value on each call.
 */
#include "game/config/QVAchievementsManagerConfig.hpp"

#include <fmt/format.h>

namespace game {
namespace {

Json info(const std::string& titleLabel, int difficulty) {
    return {{"titleLabel", titleLabel}, {"difficulty", difficulty}};
}

// Both flags are set together here; the conditions written out in the records below leave
// `persists` at its default.
Condition lastingSum(double value) {
    return {.value = value, .cumulative = true, .persists = true};
}

}  // namespace

QVAchievementsManagerConfig achievementsConfig() {
    std::vector<Achievement> achievements{
        {.id = "myAchievementId1",
         .conditions = {{kAchievementEvent, lastingSum(5)},
                        {kAchievementEvent2, {.value = 5, .cumulative = true}}},
         .info = info("ACHIEVEMENT #1 FIX", 3)},
        {.conditions = {{kAchievementEvent, {.value = 2}}, {kAchievementEvent2, {.value = 1}}},
         .info = info("ACHIEVEMENT #2", 2)},
        {.id = "myAchievementId3",
         .sequentialConditions = {{{kAchievementEvent, lastingSum(2)}},
                                  {{kAchievementEvent2, lastingSum(1)}}},
         .info = info("ACHIEVEMENT #3", 3)}};
    // Gives the ids myAchievementId4 to myAchievementId8: five more records, eight in all, alike
    // except for the number.
    for (int number = 4; number <= 8; ++number) {
        achievements.push_back({.id = fmt::format("myAchievementId{}", number),
                                .conditions = {{kAchievementEvent, {.value = 1}}},
                                .info = info(fmt::format("ACHIEVEMENT #{}", number), 3)});
    }
    return {.achievements = std::move(achievements), .achievementsBufferSize = 3};
}

}  // namespace game

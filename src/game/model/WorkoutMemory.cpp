/*
 * Keeps three settings for a client: the workout played last, the favourite, and whether the
 * favourite was shown. Their keys end in the client's energy credit, so clients with the same
 * credit share them, and `reset` has to run between two such clients. Values are checked as they
 * are read, through the small parsers at the top. The favourite itself is drawn by a free function
 * that stores nothing; the caller passes the result to `setFavorite`.
 */
#include "game/model/WorkoutMemory.hpp"

#include <algorithm>

#include "engine/base/Random.hpp"
#include "game/model/Case.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

constexpr int kWorkoutsPerType = 3;

MinigameType drawType(FavoriteWorkout preference) {
    switch (preference) {
        case FavoriteWorkout::cardioGainWorkout: return MinigameType::cardio;
        case FavoriteWorkout::muscleGainWorkout: return MinigameType::muscle;
        case FavoriteWorkout::fatLossWorkout: return MinigameType::fat;
        case FavoriteWorkout::any: break;
    }
    return require<Random>().pick(kMinigameTypes);
}

/// The module path of the workout, or nothing for the 0 that a reset writes.
std::optional<std::string> playedPath(const Json& value) {
    if (value.is_number() && value == 0) return std::string();
    return asText(value);
}

/// A workout's number, or 0 before one was drawn.
std::optional<int> favoriteNumber(const Json& value) {
    const auto number = asInt(value);
    // The number must equal its whole form, so 2.5 is refused and not cut to 2. A 10 is refused
    // too, as the table ends at 9.
    if (!number || asNumber(value) != *number || (*number != 0 && !workoutByNumber(*number))) {
        return std::nullopt;
    }
    return number;
}

/// 1 once the favourite was shown, 0 before.
std::optional<bool> shownMark(const Json& value) {
    if (!value.is_number() || (value != 0 && value != 1)) return std::nullopt;
    return value == 1;
}

}  // namespace

WorkoutMemory::WorkoutMemory(const Case& client)
    : lastKey_("lastMinigame" + client.energyCredit()),
      favoriteKey_("favoriteWorkoutNumber" + client.energyCredit()),
      shownKey_("ShowFavorite" + client.energyCredit()) {}

bool WorkoutMemory::wasPlayedLast(std::string_view path) const {
    return require<QVSettings>().readAs(lastKey_, playedPath).value_or("") == path;
}

void WorkoutMemory::setPlayedLast(std::string_view path) {
    require<QVSettings>().write(lastKey_, std::string(path));
}

std::optional<Workout> WorkoutMemory::favorite() const {
    return workoutByNumber(require<QVSettings>().readAs(favoriteKey_, favoriteNumber).value_or(0));
}

void WorkoutMemory::setFavorite(Workout workout) {
    require<QVSettings>().write(favoriteKey_, workoutNumber(workout));
}

bool WorkoutMemory::favoriteWasShown() const {
    return require<QVSettings>().readAs(shownKey_, shownMark).value_or(false);
}

void WorkoutMemory::setFavoriteWasShown() {
    require<QVSettings>().write(shownKey_, 1);
}

void WorkoutMemory::reset() {
    // One value clears three settings of different kinds, which is why each of the parsers above
    // has to accept a 0.
    for (const std::string& key : {lastKey_, favoriteKey_, shownKey_}) {
        require<QVSettings>().write(key, 0);
    }
}

Workout chooseFavoriteMinigame(const GoalConfig& goal, int level) {
    const std::size_t place = require<Random>().between(0, kWorkoutsPerType - 1);
    const MinigameType type = drawType(goal.favoriteWorkout.value_or(FavoriteWorkout::any));
    // At level 1 each type has one open workout, so raising the level to 1 keeps the list from
    // being empty and `size() - 1` from wrapping.
    const std::vector<Workout> open = unlockedWorkouts(type, std::max(level, 1));
    // For muscle at level 5, `weight` and `dumbbells` are open; a place of 2 is cut to 1 and gives
    // `dumbbells`.
    return open[std::min(place, open.size() - 1)];
}

}  // namespace game

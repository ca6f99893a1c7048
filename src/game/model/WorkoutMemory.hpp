#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/GoalData.hpp"
#include "game/model/Unlocks.hpp"

namespace game {

class Case;

/// What the settings remember of a client's workouts. The keys belong to the client's slot.
class WorkoutMemory {
public:
    explicit WorkoutMemory(const Case& client);

    /// A workout is named here by the module path of its screen.
    bool wasPlayedLast(std::string_view path) const;
    void setPlayedLast(std::string_view path);

    /// Nothing until one has been drawn.
    std::optional<Workout> favorite() const;
    void setFavorite(Workout workout);

    bool favoriteWasShown() const;
    void setFavoriteWasShown();

    /// Clears the slot for its next client.
    void reset();

private:
    std::string lastKey_;
    std::string favoriteKey_;
    std::string shownKey_;
};

/// Draws a place in the column of workouts that the goal prefers, or in any column. A place that
/// the trainer's level has not opened counts for the nearest open one above it.
Workout chooseFavoriteMinigame(const GoalConfig& goal, int level);

}  // namespace game

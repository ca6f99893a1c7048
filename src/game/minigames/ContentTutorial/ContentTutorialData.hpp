#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Geometry.hpp"
#include "engine/time/Duration.hpp"
#include "game/config/Prelude.hpp"

/// The how-tos. Places are measured from the middle of the picture.
namespace game::ContentTutorialData {

/// Goes through its frames for ever; with one frame it stands still.
struct SpriteHand {
    std::vector<std::string> images;
    Millis time{};  ///< Of one cycle.
    Vec2 place;
    double xScale = 1;
    double rotation = 0;
};

/// Runs round the ellipse between two corners, starting in the middle of the edge through `from`.
struct CircleHand {
    Millis time{};
    Vec2 from;
    Vec2 to;
};

/// Swipes sideways, and fades for as long again.
struct SwipeHand {
    Millis time{};
    Vec2 from;
    double toX = 0;
};

using Hand = std::variant<SpriteHand, CircleHand, SwipeHand>;

struct HowTo {
    std::string image;
    std::vector<Hand> hands;
};

/// Throws for a key that is no workout's.
const HowTo& howTo(std::string_view minigameName);

}  // namespace game::ContentTutorialData

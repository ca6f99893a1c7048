/*
 * Holds the how-tos in a constant table keyed by workout name, and looks them up. The table copies
 * the shared hand lists while it is being built, so those have to be defined above it.
 */
#include "game/minigames/ContentTutorial/ContentTutorialData.hpp"

#include <map>
#include <stdexcept>

namespace game::ContentTutorialData {
namespace {

constexpr char kOver[] = "hand_over";
constexpr char kTap[] = "hand_tap";

// Both hands take 300ms but list their frames in opposite order, so one is down while the other is
// up. The -1 mirrors the second.
const std::vector<Hand> kTapsInTurn{SpriteHand{{kOver, kTap}, 300ms, {80, 142}},
                                    SpriteHand{{kTap, kOver}, 300ms, {-81, 142}, -1}};
const std::vector<Hand> kQuickTaps{SpriteHand{{kOver, kTap}, 400ms, {95, 95}, 1, -20}};

const std::map<std::string_view, HowTo> kHowTos{
    {"MinigameRun", {"tutorial_running", kTapsInTurn}},
    {"MinigameWeight",
     {"tutorial_weight", {SpriteHand{{kOver, kTap, kTap, kTap}, 1800ms, {105, 105}, 1, -20}}}},
    {"MinigameRope",
     {"tutorial_rope",
      {SpriteHand{{kOver, kOver, kOver, kOver, kTap}, 1000ms, {60, 100}, 1, -20}}}},
    {"MinigamePedal", {"tutorial_bike", {CircleHand{800ms, {55, 66}, {-45, 166}}}}},
    {"MinigameDumbbells",
     {"tutorial_dumbbell",
      {SpriteHand{{kOver}, 1200ms, {115, 144}, 1, 30},
       SpriteHand{{kOver, kTap}, 1200ms, {-81, 142}, -1}}}},
    {"MinigameTires", {"tutorial_tires", kQuickTaps}},
    {"MinigameAerobics", {"tutorial_aerobics", {SwipeHand{500ms, {55, 100}, -45}}}},
    {"MinigameBarbell", {"tutorial_barbell", kQuickTaps}},
    {"MinigameHulaHoop", {"tutorial_hulahoop", kTapsInTurn}},
};

}  // namespace

// The reference points into the table, which lives until the program ends, so a caller may keep
// it. The name has to match a key exactly, case included.
const HowTo& howTo(std::string_view minigameName) {
    const auto found = kHowTos.find(minigameName);
    if (found == kHowTos.end()) {
        throw std::invalid_argument("There is no how-to for " + std::string(minigameName));
    }
    return found->second;
}

}  // namespace game::ContentTutorialData

#pragma once

#include <array>
#include <deque>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "game/minigames/frame/Side.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace game {

/// The endless course of the tyre run. Its six tyres and its strips of sand go back to the top as
/// they leave at the bottom.
class TireTrack : public Group {
public:
    /// The current tyre, which is the one to tap next, comes to lie at the height of `mainRow`.
    TireTrack(const std::string& tireImage, double mainRow);

    Side currentSide() const { return current().side; }
    Vec2 currentPlace() const { return position() + current().group->position(); }

    /// Puts a clock on the tyre that the next `move` sends to the top, where it shows.
    void addTimeBonus();

    /// Takes the clock off the current tyre, and says whether there was one.
    bool removeTimeBonus();

    /// Makes the next tyre the current one at once, and scrolls to it on the screen's tweens.
    void move(TransitionControls& tweens);

    /// Opens a hole beside the current tyre, in the other half.
    void addHole();

private:
    struct Tire {
        Ref<Group> group;
        Side side = Side::left;
        Ref<DisplayObject> clock;
    };

    const Tire& current() const { return tires_[tireIndex_]; }
    Tire& passed() { return tires_[(tireIndex_ + tires_.size() - 1) % tires_.size()]; }

    void addBackground();
    void recycleStrips();
    static void lay(Tire& tire, double y);

    std::array<Tire, 6> tires_;
    std::size_t tireIndex_ = 1;
    double mainRow_;
    double scrollY_ = 0;
    std::deque<Ref<Group>> backgroundStrips_;  ///< The lowest first.
};

}  // namespace game

#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// The dial that shows how far the lifter leans. Its origin is the middle of its foot.
class TiltMeter : public Group {
public:
    TiltMeter();

    /// From -1, fallen to the left, to 1.
    void show(double lean);

private:
    Ref<DisplayObject> needle_;
};

}  // namespace game

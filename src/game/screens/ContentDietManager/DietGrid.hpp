#pragma once

#include <vector>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace qv {
class QVStateButton;
}

namespace game {

class Case;

/// The six diets, of which a touch makes one the client's. Those above the trainer's level are
/// chained up.
class DietGrid : public Group {
public:
    explicit DietGrid(Ref<Case> client);

private:
    // A diet's index counts from 1.
    Ref<Group> newCell(int index);
    void select(int index);

    Ref<Case> client_;
    std::vector<Ref<QVStateButton>> dietButtons_;
    TransitionControls tweens_;
};

}  // namespace game

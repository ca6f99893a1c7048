#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

class QVStage;

struct StageEvent {
    enum class Phase {
        add,        ///< The item has just joined the stage's items.
        remove,     ///< It is about to leave them.
        didRemove,  ///< It has left them, and the display.
        lowBuffer   ///< The refill is about to be called. There is no item.
    };

    Phase phase = Phase::add;
    QVStage* target = nullptr;
    Ref<DisplayObject> item;
};

/// A stage group that hears its stage's events. Any other group will do where nobody listens.
class StageGroup : public Group {
public:
    Event<const StageEvent&> stage;
};

/// Every stage's events, each posted after its group has heard it.
inline const Signal<StageEvent> kStageSignal{"stage"};

}  // namespace qv

#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct FocusEvent {
    enum class Phase { got, lost };

    Phase phase = Phase::got;
    DisplayObject* target = nullptr;
};

/// An item that hears when its scroll list gives it the focus and takes it away. An item that does
/// not care can be any display object.
class FocusableItem : public Group {
public:
    Event<const FocusEvent&> focus;
};

}  // namespace qv

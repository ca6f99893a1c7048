#pragma once

#include <vector>

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/input/controls/GameControl.hpp"

namespace qv {

struct TouchControlEvent {
    TouchPhase phase = TouchPhase::ended;
    std::optional<Vec2> position;     ///< Absent when a control that was never touched ends.
    std::optional<TouchEvent> touch;  ///< Absent in the event of `deactivate`.
};

inline const Signal<TouchControlEvent> kTouchControlEvent{"touchControl"};

/// Follows the newest finger on a group. It announces the first finger's coming down, the newest
/// one's moves, and the last one's lifting.
class QVTouchControl final : public GameControl {
public:
    struct Params {
        Group* group = nullptr;  ///< Without one the control hears only what `onTouch` is given.
    };

    explicit QVTouchControl(const Params& params);

    void initialize() override { position_.reset(); }
    void calibrate() override {}
    void activate() override;

    /// Announces an end where the position is, and forgets every finger.
    void deactivate() override;

    /// Sends every finger's events to the group.
    void setFocus();
    void removeFocus();

    bool onTouch(const TouchEvent& event);

private:
    void lift(const TouchEvent& event);
    void announce(const TouchEvent& event);

    std::weak_ptr<Group> group_;
    std::vector<TouchEvent> touches_;  ///< How each finger that is down began, oldest first.
    Connection listener_;
};

}  // namespace qv

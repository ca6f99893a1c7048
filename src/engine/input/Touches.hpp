#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Event.hpp"
#include "engine/display/TouchEvent.hpp"

namespace engine {

/// Turns what the fingers do into touch and tap events, and routes them through the display tree.
class Touches {
public:
    Touches();

    /// The application's listeners, which get what no object has handled.
    HandledEvent<const TouchEvent&> touch;
    HandledEvent<const TapEvent&> tap;

    /// While it is off, as it is at first, a finger that comes down beside another is ignored.
    bool multitouch() const { return multitouch_; }
    void setMultitouch(bool on) { multitouch_ = on; }

    /// For the host: what a finger did, in content coordinates. It is delivered in the next step.
    void queue(TouchPhase phase, int id, Vec2 position);

    /// For the host: cancels, in the next step, every touch that is under way by then.
    void queueCancelAll();

    int fingersDown() const { return static_cast<int>(fingers_.size()); }

private:
    struct RawTouch {
        TouchPhase phase;
        int id;
        Vec2 position;
    };

    struct Finger {
        Vec2 start;
        Vec2 position;
        bool strayed = false;  ///< It has been too far from its start to make a tap.
    };

    void deliverQueued();
    void deliver(const RawTouch& raw);
    void route(const TouchEvent& event);
    void lift(const TouchEvent& event, bool tapped);
    TapEvent countTap(Vec2 position);

    std::vector<RawTouch> queued_;
    std::map<int, Finger> fingers_;
    std::optional<TapEvent> lastTap_;
    bool multitouch_ = false;
    Connection input_;
};

}  // namespace engine

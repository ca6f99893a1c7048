#pragma once

#include <limits>
#include <map>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The touch event that made a swipe, and the way it went.
struct SwipeEvent : TouchEvent {
    enum class Direction { left, right, up, down };

    Direction direction = Direction::left;
};

struct SwipeParams {
    /// The least speed along an axis, in units a second, of a finger that swipes as it lifts.
    double speedSensitivity = 100;

    // A finger that travels farther than these swipes at once, however slowly it moves.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

/// Recognises one swipe a touch on any display object; a diagonal one is told for both axes, the
/// horizontal first. The touch goes on to whatever lies beneath.
///
///     require<QVSwipe>().addSwipeEventListener(*card, {.xLimit = 40});
///     swiping_ = require<QVSwipe>().swipe(*card).listen([this](const SwipeEvent& event) { ... });
class QVSwipe {
public:
    /// An object that has a swipe listener keeps it, with its parameters.
    void addSwipeEventListener(DisplayObject& object, const SwipeParams& params = {});
    void removeSwipeEventListener(DisplayObject& object);
    bool hasSwipeEventListener(const DisplayObject& object) const;

    /// The object's "swipe" event, which lasts as long as the object does.
    Event<const SwipeEvent&>& swipe(DisplayObject& object) { return *entryOf(object).swipe; }

private:
    struct Entry {
        Ref<Event<const SwipeEvent&>> swipe;
        Connection swipeEventListener;
        Connection finalizing;
    };

    Entry& entryOf(DisplayObject& object);

    std::map<std::weak_ptr<DisplayObject>, Entry, std::owner_less<>> entries_;
};

}  // namespace qv

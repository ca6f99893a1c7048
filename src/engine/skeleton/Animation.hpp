#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/skeleton/Curve.hpp"

namespace engine {

class Skeleton;

/// Something an animation announces at a moment of its time.
struct KeyedEvent {
    double time = 0;
    std::string name;
    std::optional<std::string> stringValue;
};

/// Keyed changes of a skeleton over time, in seconds. What it does not key, it leaves alone.
struct Animation {
    /// Position and rotation are added to the bone's setup pose, scales multiply it, and a flip is
    /// on where its curve is not 0.
    enum class BoneProperty { x, y, rotation, scaleX, scaleY, flipX, flipY };
    enum class ReachProperty { mix, bend, foreshortening };

    struct BoneTimeline {
        std::size_t bone;
        BoneProperty property;
        Curve curve;
    };
    struct ReachTimeline {
        std::size_t reach;
        ReachProperty property;
        Curve curve;
    };
    template <typename Value>
    struct Key {
        double time;
        Value value;
    };
    template <typename Value>
    struct SlotTimeline {
        std::size_t slot;
        std::vector<Key<Value>> keys;
    };

    std::string name;
    double duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<ReachTimeline> reaches;
    std::vector<SlotTimeline<Color>> colors;
    std::vector<SlotTimeline<std::string>> attachments;  ///< An empty key empties the slot.
    std::vector<Key<std::size_t>> drawOrders;            ///< Places in the data's `drawOrders`.
    std::vector<KeyedEvent> events;

    /// Poses the skeleton as at `time`. A weight below 1 goes only that part of the way from the
    /// pose it has; what cannot be blended, such as an attachment, changes at once.
    void apply(Skeleton& skeleton, double time, double weight = 1) const;
};

}  // namespace engine

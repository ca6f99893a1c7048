#pragma once

#include <optional>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The nine places that older code names in place of an anchor, row by row.
enum class ReferencePoint {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
};

constexpr Vec2 convertReferencePointConstantsToAnchor(ReferencePoint point) {
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    return {column * 0.5, row * 0.5};
}

/// A box of the object's content size, centred on its origin, in content coordinates.
Bounds getObjectRect(const DisplayObject& object);

namespace QVUtil {

enum class Axis { x, y };

struct Distribution {
    std::vector<Ref<DisplayObject>> objects;
    Axis coordinate = Axis::x;
    double segmentSize = 0;

    /// Such as `&DisplayObject::contentWidth`; the width or height along the axis when null.
    double (DisplayObject::*measure)() const = nullptr;

    // The gaps at the two ends, in units of the gap between neighbours.
    double leftSpaceSizeFactor = 1;
    double rightSpaceSizeFactor = 1;
};

/// Spreads the objects' centres over a segment that is centred on 0, with equal gaps between them.
void distributeAlongAxis(const Distribution& params);

}  // namespace QVUtil

}  // namespace qv

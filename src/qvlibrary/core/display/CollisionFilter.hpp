#pragma once

#include <vector>

namespace qv {

/// Copies of physics shapes, each carrying the filter.
template <class Filter, class Shape>
std::vector<Shape> setCollisionFilterForShapes(const Filter& filter, std::vector<Shape> shapes) {
    for (Shape& shape : shapes) {
        shape.filter = filter;
    }
    return shapes;
}

}  // namespace qv

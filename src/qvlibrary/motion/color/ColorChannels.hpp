#pragma once

#include <optional>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A colour of three channels or four, each from 0 to 1.
struct ColorChannels {
    double r = 1;
    double g = 1;
    double b = 1;
    std::optional<double> a;

    static ColorChannels of(const Color& color) { return {color.r, color.g, color.b, color.a}; }

    /// Without an alpha the object keeps its own. One that is gone, or has no fill colour of its
    /// own (a group, a line), is left alone.
    void paint(const std::weak_ptr<DisplayObject>& target) const {
        const auto object = target.lock();
        if (!object || !hasFillColor(*object)) return;
        object->setFillColor({r, g, b, a.value_or(object->fillColor().a)});
    }

    static bool hasFillColor(const DisplayObject& object) {
        return !object.asGroup() && !dynamic_cast<const Line*>(&object);
    }

    bool operator==(const ColorChannels&) const = default;
};

}  // namespace qv

#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace engine {
class DisplayObject;
}

namespace qv {

/// Released and pressed.
enum class ButtonLook { normal, over };

/// A value for each look; one value alone serves both.
template <class T>
struct PerLook {
    PerLook() = default;
    PerLook(T both) : normal(both), over(std::move(both)) {}
    PerLook(T released, T pressed) : normal(std::move(released)), over(std::move(pressed)) {}

    const T& operator[](ButtonLook look) const { return look == ButtonLook::over ? over : normal; }

    T normal{};
    T over{};
};

/// One number serves both axes.
struct Scale {
    Scale(double both = 1) : xScale(both), yScale(both) {}
    Scale(double x, double y) : xScale(x), yScale(y) {}

    double xScale;
    double yScale;
};

/// The frames, by name or by index, of a button that is drawn at any size.
template <class Frame>
struct NineSlice {
    PerLook<Frame> topLeft, topMiddle, topRight;
    PerLook<Frame> middleLeft, middle, middleRight;
    PerLook<Frame> bottomLeft, bottomMiddle, bottomRight;

    /// The same pieces, with each frame put through `convert`.
    template <class Convert>
    auto map(const Convert& convert) const {
        using Result = decltype(convert(middle.normal));
        const auto both = [&](const PerLook<Frame>& piece) {
            return PerLook<Result>{convert(piece.normal), convert(piece.over)};
        };
        return NineSlice<Result>{both(topLeft),    both(topMiddle),    both(topRight),
                                 both(middleLeft), both(middle),       both(middleRight),
                                 both(bottomLeft), both(bottomMiddle), both(bottomRight)};
    }
};

/// A body that is drawn without a picture.
struct ButtonShape {
    enum class Kind { rect, roundedRect, circle, polygon };

    Kind kind = Kind::rect;
    double cornerRadius = 4;
    double radius = 50;
    std::vector<Vec2> vertices{{-20, -25}, {20, 0}, {-20, 25}};
    std::optional<PerLook<Color>> fillColor;
    std::optional<PerLook<Color>> strokeColor;
    double strokeWidth = 0;
};

/// Something of the caller's that becomes part of a button, at an offset from its centre.
struct ButtonExtra {
    Ref<DisplayObject> group;
    double xOffset = 0;
    double yOffset = 0;
};

/// What a button shows besides its label, such as `{{coinIcon, -20, 0}}`.
struct ExtraContent {
    ButtonExtra normal;
    ButtonExtra over;           ///< Without it, `normal` shows in both looks.
    std::optional<int> zIndex;  ///< Its place among the button's children: 1 is beneath everything,
                                ///< and without one it is on top.
};

}  // namespace qv

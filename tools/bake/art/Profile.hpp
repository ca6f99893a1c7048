#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The smooth side of something upright, such as a limb: its half width at every height.
class Profile {
public:
    /// From two or more stations "y width, y width", in the order of y.
    explicit Profile(std::string_view stations);

    double widthAt(double y) const { return pointAt(y).width; }

    /// Path data that begins with a bare point and follows the side from one y to another, at
    /// x = (width + margin) * factor.
    std::string edge(double from, double to, double factor, double margin) const;

private:
    struct Point {
        double y = 0;
        double width = 0;
        double slope = 0;
    };

    Point pointAt(double y) const;

    std::vector<Point> stations_;
};

}  // namespace bake

#pragma once

#include <array>
#include <vector>

#include "engine/display/Canvas.hpp"

namespace engine {

/// A chain of points, and the quads that fill it or trace it. Edges fade out over one pixel, whose
/// size on each axis is given as `pixel`; zero makes them hard.
class Outline {
public:
    enum class Form { open, convex, anyPolygon };

    Outline() = default;
    Outline(std::vector<Vec2> points, Form form);

    const std::vector<Vec2>& points() const { return points_; }
    const Bounds& bounds() const { return bounds_; }

    void fill(Vec2 pixel, const Color& color, std::vector<Vertex>& quads) const;
    void stroke(double width, Vec2 pixel, const Color& color, std::vector<Vertex>& quads) const;

private:
    /// A copy of the outline at some distance outside it.
    struct Ring {
        Vec2 distance;
        Color color;
    };

    void findNormals();
    void triangulate();
    Vertex on(const Ring& ring, std::size_t point) const;
    void band(const Ring& inner, const Ring& outer, std::vector<Vertex>& quads) const;

    std::vector<Vec2> points_;   ///< Clockwise when closed.
    std::vector<Vec2> normals_;  ///< Outwards, lengthened at corners to keep a band's width.
    std::vector<std::array<std::size_t, 4>> pieces_;
    Bounds bounds_;
    Form form_ = Form::open;
};

}  // namespace engine

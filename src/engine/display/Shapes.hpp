#pragma once

#include "engine/display/Shape.hpp"

namespace engine {

/// A rectangle centred on (x, y).
class Rect : public Shape {
public:
    Rect(double x, double y, double width, double height);
    explicit Rect(const Bounds& box);

protected:
    void resize(std::optional<double> width, std::optional<double> height) override;
    bool hasHardEdges(const Transform& toPixels) const override { return toPixels.upright(); }
};

/// A rectangle centred on (x, y), whose corners keep their radius when it is resized.
class RoundedRect : public Shape {
public:
    RoundedRect(double x, double y, double width, double height, double cornerRadius);

    double cornerRadius() const { return cornerRadius_; }

protected:
    void resize(std::optional<double> width, std::optional<double> height) override;

private:
    double cornerRadius_;
};

class Circle : public Shape {
public:
    Circle(double x, double y, double radius);

    double radius() const { return radius_; }
    void setRadius(double radius);

    bool covers(Vec2 localPoint) const override { return localPoint.length() <= radius_; }

private:
    double radius_ = 0;
};

/// A polygon that does not cross itself, with the centre of its box on (x, y).
class Polygon : public Shape {
public:
    Polygon(double x, double y, std::vector<Vec2> corners);
};

/// A stroke, one unit wide at first, through points of its parent's coordinates. Its position is
/// its first point, and its anchor has no effect.
class Line : public Shape {
public:
    Line(double x1, double y1, double x2, double y2);

    void append(double x, double y);

    /// A line has only the one colour.
    void setFillColor(const Color& color) override { setStrokeColor(color); }

    std::optional<Bounds> localBounds() const override;

protected:
    bool anchored() const override { return false; }

private:
    Vec2 first_;
};

}  // namespace engine

#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Outline.hpp"
#include "engine/display/Paint.hpp"

namespace engine {

/// An outline with a fill, white at first, and a stroke that straddles it. The stroke does not
/// count in the shape's size. Touches are taken in the whole box, however transparent the fill.
class Shape : public DisplayObject {
public:
    /// Replaces a gradient; tints a picture.
    void setFillColor(const Color& color) override;

    void setFill(Paint paint);

    /// Null unless the fill is a picture, which is moved through this pointer.
    ImageFill* imageFill() { return std::get_if<ImageFill>(&paint_); }

    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width) { strokeWidth_ = std::max(width, 0.0); }
    const Color& strokeColor() const { return strokeColor_; }
    void setStrokeColor(const Color& color) { strokeColor_ = color.clamped(); }

    std::optional<Bounds> localBounds() const override { return outline_.bounds(); }
    void draw(Canvas& canvas) const override;
    std::vector<Description> describe() const override;

protected:
    /// `kind` is a literal that names the shape in a description.
    Shape(std::string_view kind, Vec2 position);

    const Outline& outline() const { return outline_; }
    void setOutline(Outline outline) { outline_ = std::move(outline); }

    /// Whether the fill's edges stay hard under that map, so that neighbours meet with no seam.
    virtual bool hasHardEdges(const Transform&) const { return false; }

private:
    void drawFill(Canvas& canvas, Vec2 pixel) const;

    std::string_view kind_;
    Outline outline_;
    Paint paint_;
    Color strokeColor_;
    double strokeWidth_ = 0;
    mutable std::vector<Vertex> quads_;  ///< Kept between frames for its capacity.
};

}  // namespace engine

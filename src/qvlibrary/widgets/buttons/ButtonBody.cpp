/*
 * Builds the pictures of a button and changes them with its look. newButtonBody picks one kind of
 * body from the options in a fixed order of preference, and the body's constructor or a helper
 * adds the display objects to the button. From then on show does the work, by changing a frame,
 * swapping visibility or recolouring. The bodies defined here also take their position in show and
 * not in their constructors, so call it once before reading center or labelGuides.
 */
#include "qvlibrary/widgets/buttons/ButtonBody.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/widgets/buttons/NineSliceBody.hpp"

namespace qv {
namespace {

void expect(bool present, std::string_view what) {
    ensure(present, "ERROR: widget.newButton: {} expected, got nil", what);
}

// A size counts only when both lengths are given. With a width of 100 and no height, the picture
// is added without any size.
Ref<Image> addFile(Group& button, const std::string& file, const ButtonOptions& options) {
    if (!options.width || !options.height) return button.add<Image>(file, options.baseDir);
    return button.add<Image>(file, Size{*options.width, *options.height}, options.baseDir);
}

// The shape option must be present, as it is read unchecked. Width and height matter to the two
// rectangles only: a circle is sized by its radius and a polygon by its vertices. A plain rect
// leaves the switch and shares the final return.
Ref<Shape> addShape(Group& button, const ButtonOptions& options) {
    const ButtonShape& shape = *options.shape;
    const double width = options.width.value_or(150);
    const double height = options.height.value_or(50);
    switch (shape.kind) {
        case ButtonShape::Kind::roundedRect:
            return button.add<RoundedRect>(0, 0, width, height, shape.cornerRadius);
        case ButtonShape::Kind::circle: return button.add<Circle>(0, 0, shape.radius);
        case ButtonShape::Kind::polygon: return button.add<Polygon>(0, 0, shape.vertices);
        case ButtonShape::Kind::rect: break;
    }
    return button.add<Rect>(0, 0, width, height);
}

// Needs a default frame. Without an over frame the default one serves both looks, so pressing
// changes nothing.
class TwoFrameBody : public ButtonBody {
public:
    TwoFrameBody(Group& button, const ButtonOptions& options)
        : frames_(*options.defaultFrame, options.overFrame.value_or(*options.defaultFrame)),
          image_(button.add<Image>(options.sheet, frames_.normal)) {}

    DisplayObject& view() const override { return *image_; }

    void show(ButtonLook look) override {
        // The frame changes first, because the corner is worked out from the width and height that
        // the image has at that moment.
        image_->showFrame(frames_[look]);
        putCornerOnOrigin(*image_);
    }

private:
    // Must stay declared before the image, whose initializer reads the normal frame from it.
    PerLook<int> frames_;
    Ref<Image> image_;
};

/// One object at rest and, if there is one, another in its place while the button is pressed.
class SwappingBody : public ButtonBody {
public:
    SwappingBody(Group& button, Ref<DisplayObject> normal, const ButtonOptions& options)
        : normal_(std::move(normal)) {
        // Without an over file the default file is used, so a button made from one file holds two
        // copies of it. For a shape this means that a default file alone is enough to replace the
        // shape while pressed.
        const auto& file = options.overFile.empty() ? options.defaultFile : options.overFile;
        if (!file.empty()) over_ = addFile(button, file, options);
    }

    // Stays the resting object even while that is hidden, so the button's centre does not depend
    // on the look.
    DisplayObject& view() const override { return *normal_; }

    void show(ButtonLook look) override {
        putCornerOnOrigin(*normal_);
        if (!over_) return;
        // The two objects share a centre, not a corner. With 100 by 40 at rest and 110 by 44
        // pressed, both stand at (50, 20), and the larger one reaches 5 and 2 units past the
        // origin.
        over_->setPosition(normal_->position());
        over_->setVisible(look == ButtonLook::over);
        normal_->setVisible(look != ButtonLook::over);
    }

    void setFillColor(const Color& color) override {
        normal_->setFillColor(color);
        if (over_) over_->setFillColor(color);
    }

private:
    Ref<DisplayObject> normal_;
    Ref<DisplayObject> over_;
};

// Adds colours for each look to the swapping. The shape is owned through the base class, and the
// reference here is the same object under its own type. The style is copied because show reads it
// long after construction.
class VectorBody : public SwappingBody {
public:
    VectorBody(Group& button, const Ref<Shape>& shape, const ButtonOptions& options)
        : SwappingBody(button, shape, options), shape_(*shape), style_(*options.shape) {
        if (style_.strokeColor) shape_.setStrokeWidth(style_.strokeWidth);
    }

    void show(ButtonLook look) override {
        SwappingBody::show(look);
        // A colour given in the style is set again at each show, so one set through setFillColor
        // or setStrokeColor lasts only until the next change of look.
        if (style_.fillColor) shape_.setFillColor((*style_.fillColor)[look]);
        if (style_.strokeColor) shape_.setStrokeColor((*style_.strokeColor)[look]);
    }

    void setStrokeColor(const Color& color) override { shape_.setStrokeColor(color); }
    bool isShape() const override { return true; }

private:
    Shape& shape_;
    ButtonShape style_;
};

// The label itself is the view, so the inherited setFillColor colours the text. The look makes no
// difference here.
class TextOnlyBody : public ButtonBody {
public:
    explicit TextOnlyBody(Ref<DisplayObject> label) : label_(std::move(label)) {}

    DisplayObject& view() const override { return *label_; }
    void show(ButtonLook) override { putCornerOnOrigin(*label_); }

private:
    Ref<DisplayObject> label_;
};

}  // namespace

// The side guides lie 10 inside the view's box. A box from 0 to 150 across gives 10, 75 and 140;
// one narrower than 20 puts the left guide to the right of the right one.
ButtonBody::LabelGuides ButtonBody::labelGuides() const {
    constexpr double kMargin = 10;
    const Bounds box = view().boundsInParent().value_or(Bounds{});
    return {box.xMin + kMargin, box.center().x, box.xMax - kMargin, box.center().y};
}

void ButtonBody::putCornerOnOrigin(DisplayObject& object) {
    // Objects are positioned by their centre, so half the size puts the corner at zero: 150 by 50
    // goes to (75, 25).
    object.setPosition(object.width() / 2, object.height() / 2);
}

std::unique_ptr<ButtonBody> newButtonBody(Group& button, const ButtonOptions& options,
                                          const ButtonTheme& theme) {
    const bool hasFrames = options.defaultFrame || options.overFrame;
    const bool hasFiles = !options.defaultFile.empty() || !options.overFile.empty();
    // Nine slices come before a shape, but a single frame or file rules them out, including a
    // frame that the theme filled in.
    if (options.nineSlice && !hasFrames && !hasFiles) {
        expect(options.width.has_value(), "width");
        expect(options.height.has_value(), "height");
        expect(options.sheet || theme.sheet, "9 piece frame or default/over frame definition");
        return std::make_unique<NineSliceBody>(
            button, options.sheet ? options.sheet : theme.sheet.load(), *options.nineSlice,
            Size{*options.width, *options.height});
    }
    // A shape takes precedence over frames, so a default frame beside one does not lead to a
    // two-frame body.
    if (options.defaultFrame && !options.shape) {
        expect(options.sheet != nullptr, "sheet definition");
        return std::make_unique<TwoFrameBody>(button, options);
    }
    // An over picture never stands in for a missing default one. These checks come before the
    // shape is built, so a shape with only an over frame or only an over file fails too.
    if (hasFrames) expect(options.defaultFrame.has_value(), "defaultFrame definition");
    if (hasFiles) expect(!options.defaultFile.empty(), "defaultFile definition");

    if (options.shape) {
        return std::make_unique<VectorBody>(button, addShape(button, options), options);
    }
    if (!hasFiles) return nullptr;
    return std::make_unique<SwappingBody>(button, addFile(button, options.defaultFile, options),
                                          options);
}

std::unique_ptr<ButtonBody> newTextOnlyBody(Ref<DisplayObject> label) {
    return std::make_unique<TextOnlyBody>(std::move(label));
}

}  // namespace qv

#pragma once

#include <memory>

#include "engine/display/Group.hpp"
#include "qvlibrary/widgets/buttons/ButtonTheme.hpp"

namespace qv {

/// The pictures of a widget button. They lie in the button, with their top left corner on its
/// origin.
class ButtonBody {
public:
    /// The lines along which a label is placed.
    struct LabelGuides {
        double left = 0;
        double center = 0;
        double right = 0;
        double y = 0;
    };

    virtual ~ButtonBody() = default;

    virtual DisplayObject& view() const = 0;
    virtual void show(ButtonLook look) = 0;
    virtual void setFillColor(const Color& color) { view().setFillColor(color); }
    virtual void setStrokeColor(const Color&) {}

    virtual Vec2 center() const { return view().position(); }
    virtual LabelGuides labelGuides() const;

    virtual bool isShape() const { return false; }

protected:
    static void putCornerOnOrigin(DisplayObject& object);
};

/// Builds into the button the body that the completed options ask for; null when they ask for none.
/// Throws when the options of that body are incomplete.
std::unique_ptr<ButtonBody> newButtonBody(Group& button, const ButtonOptions& options,
                                          const ButtonTheme& theme);

/// The body of a button that is nothing but its label.
std::unique_ptr<ButtonBody> newTextOnlyBody(Ref<DisplayObject> label);

}  // namespace qv

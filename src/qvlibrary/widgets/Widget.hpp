#pragma once

#include <optional>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What the display objects of the widget module have in common. A scroll view that takes a touch
/// over finds it with a `dynamic_cast` of the event's target.
class Widget {
public:
    enum class Type { button, scrollView };

    virtual ~Widget() = default;

    const std::string& id() const { return id_; }
    Type widgetType() const { return type_; }

    /// Lets go of the touch that it holds, without running any callback.
    virtual void loseFocus() = 0;

protected:
    Widget(std::string id, Type type) : id_(std::move(id)), type_(type) {}

private:
    std::string id_;
    Type type_;
};

/// Where a widget goes: `x` and `y` give its centre, and win over the edges.
struct WidgetPlace {
    double left = 0;
    double top = 0;
    std::optional<double> x;
    std::optional<double> y;
};

/// Places an object that is anchored at its centre.
inline void placeWidget(DisplayObject& object, const WidgetPlace& place) {
    object.setPosition(place.x.value_or(place.left + object.width() / 2),
                       place.y.value_or(place.top + object.height() / 2));
}

}  // namespace qv

#pragma once

#include "desktop/overlay/Look.hpp"
#include "engine/display/Container.hpp"

namespace desktop {

/// A window on something taller, which a finger drags up and down.
class ScrollPane : public Container {
public:
    explicit ScrollPane(const Bounds& frame);

    /// Its origin is the pane's top left corner while nothing is scrolled.
    Group& content() { return *content_; }

    /// Also scrolls back to the top.
    void setContentHeight(double height);

private:
    bool onTouch(const TouchEvent& event);
    void scrollTo(double offset);

    Ref<Group> content_;
    Ref<RoundedRect> thumb_;
    double range_ = 0;
    double offset_ = 0;
    std::optional<double> offsetAtGrab_;
};

}  // namespace desktop

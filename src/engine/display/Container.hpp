#pragma once

#include "engine/display/Group.hpp"

namespace engine {

/// A group of a fixed size that clips its children, and their touches, to a box centred on its
/// origin. The anchor places that box, and the children move with it.
class Container : public Group {
public:
    Container(double width, double height) : size_{width, height} {}

    std::optional<Bounds> localBounds() const override { return centeredBox(size_); }
    std::optional<Bounds> clipBox() const override { return centeredBox(size_); }

protected:
    bool anchored() const override { return true; }

    void resize(std::optional<double> width, std::optional<double> height) override {
        size_ = {width.value_or(size_.width), height.value_or(size_.height)};
    }

private:
    Size size_;
};

}  // namespace engine

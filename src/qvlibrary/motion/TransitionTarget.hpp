#pragma once

#include <concepts>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/motion/TransitionParams.hpp"

namespace engine {
class Body;
class TouchJoint;
}  // namespace engine

namespace qv {

/// What a tween of the own engine animates, held weakly: a display object, a body together with
/// its object, or a joint.
class TransitionTarget {
public:
    /// A number that the target has, with the parameter that tweens it.
    struct Property {
        std::optional<double> TransitionParams::*parameter;
        std::function<double()> get;
        std::function<void(double)> set;
    };

    TransitionTarget(DisplayObject& object) : object_(object.ref()) {}

    template <std::derived_from<DisplayObject> Object>
    TransitionTarget(const Ref<Object>& object) : object_(object) {}

    TransitionTarget(const Ref<Body>& body);
    TransitionTarget(const Ref<TouchJoint>& joint) : joint_(joint) {}

    bool isGone() const;

    /// Those that the parameters name and the target has, in the order in which they are applied.
    std::vector<Property> propertiesIn(const TransitionParams& params) const;

    void setPosition(Vec2 position) const;
    void setJointTarget(Vec2 point) const;

private:
    std::weak_ptr<DisplayObject> object_;
    std::weak_ptr<Body> body_;
    std::weak_ptr<TouchJoint> joint_;
};

}  // namespace qv

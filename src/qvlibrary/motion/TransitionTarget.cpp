/*
 * Gives tweens one uniform way to read and write numbers on a display object, its mask, a body or
 * a joint. Tables and member pointers link parameters to accessors, and `propertiesIn` returns a
 * reader and a writer for those that are both asked for and available. The writers hold weak
 * pointers, so a tween does not keep its target alive, and writing to a destroyed one does
 * nothing.
 */
#include "qvlibrary/motion/TransitionTarget.hpp"

#include "engine/physics/Joints.hpp"

namespace qv {
namespace {

using Params = TransitionParams;
using Parameter = std::optional<double> Params::*;
using Object = DisplayObject;

struct ObjectProperty {
    Parameter parameter;
    double (Object::*get)() const;
    void (Object::*set)(double);
};

// The order here is also the order in which a tween sets its tracks, with masks, velocities and
// joint targets after them.
constexpr ObjectProperty kObjectProperties[]{
    {&Params::x, &Object::x, &Object::setX},
    {&Params::y, &Object::y, &Object::setY},
    {&Params::width, &Object::width, &Object::setWidth},
    {&Params::height, &Object::height, &Object::setHeight},
    {&Params::xScale, &Object::xScale, &Object::setXScale},
    {&Params::yScale, &Object::yScale, &Object::setYScale},
    {&Params::alpha, &Object::alpha, &Object::setAlpha},
    {&Params::rotation, &Object::rotation, &Object::setRotation},
};

constexpr std::pair<Parameter, double Mask::*> kMaskProperties[]{
    {&Params::maskX, &Mask::x},
    {&Params::maskY, &Mask::y},
    {&Params::maskScaleX, &Mask::scaleX},
    {&Params::maskScaleY, &Mask::scaleY},
    {&Params::maskRotation, &Mask::rotation},
};

/// Gathers the properties that the parameters name.
struct Selection {
    template <class Owner, class Get, class Set>
    void add(const std::weak_ptr<Owner>& owner, Parameter parameter, Get get, Set set) {
        // An expired owner also stands for a kind of target that was not given: `vx` on a target
        // without a body is dropped here.
        if (owner.expired() || !(params.*parameter)) return;
        // Unlike the writer, the reader does not check the lock, so it must be called while the
        // owner lives. Tweens read it straight after the selection.
        const auto read = [=] { return std::invoke(get, *owner.lock()); };
        const auto write = [=](double value) {
            // `std::invoke` takes member functions and lambdas alike, which lets plain properties,
            // masks and axes share this code.
            if (const auto held = owner.lock()) std::invoke(set, *held, value);
        };
        properties.push_back({parameter, read, write});
    }

    /// One axis of a point; the other keeps whatever value it has.
    template <class Owner>
    void addAxis(const std::weak_ptr<Owner>& owner, Parameter parameter, double Vec2::*axis,
                 Vec2 (Owner::*get)() const, void (Owner::*set)(Vec2)) {
        // The point is read afresh for each write, so tweens of the two axes do not undo each
        // other. With a velocity of (3, 4), writing 10 to x sets (10, 4).
        const auto write = [=](Owner& held, double value) {
            Vec2 point = (held.*get)();
            point.*axis = value;
            (held.*set)(point);
        };
        add(
            owner, parameter, [=](Owner& held) { return (held.*get)().*axis; }, write);
    }

    // Only a reference, so the parameters must outlive the selection; the finished properties do
    // not refer to them.
    const Params& params;
    std::vector<TransitionTarget::Property> properties;
};

}  // namespace

// The body's object is kept too, so that one target takes both display properties and velocities.
TransitionTarget::TransitionTarget(const Ref<Body>& body) : object_(body->object()), body_(body) {}

bool TransitionTarget::isGone() const {
    const auto object = object_.lock();
    // A joint that still exists is enough to keep the target. Otherwise the object must exist and
    // also be live, so one that is merely held somewhere counts as gone.
    return joint_.expired() && !(object && object->isLive());
}

std::vector<TransitionTarget::Property> TransitionTarget::propertiesIn(const Params& params) const {
    Selection selection{params};
    for (const auto& [parameter, get, set] : kObjectProperties) {
        selection.add(object_, parameter, get, set);
    }
    for (const auto& property : kMaskProperties) {
        const auto field = property.second;
        const auto get = [field](Object& object) {
            // The mask is looked up at each access, because it may be removed or replaced during
            // the tween. Without one, reads give 0 and writes are ignored.
            return object.mask() ? object.mask()->*field : 0;
        };
        const auto set = [field](Object& object, double value) {
            if (object.mask()) object.mask()->*field = value;
        };
        selection.add(object_, property.first, get, set);
    }
    selection.addAxis(body_, &Params::vx, &Vec2::x, &Body::linearVelocity,
                      &Body::setLinearVelocity);
    selection.addAxis(body_, &Params::vy, &Vec2::y, &Body::linearVelocity,
                      &Body::setLinearVelocity);
    selection.addAxis(joint_, &Params::targetX, &Vec2::x, &TouchJoint::target,
                      &TouchJoint::setTarget);
    selection.addAxis(joint_, &Params::targetY, &Vec2::y, &TouchJoint::target,
                      &TouchJoint::setTarget);
    // A member of a local is not moved by itself on return; without the move the vector and its
    // functions would be copied.
    return std::move(selection.properties);
}

void TransitionTarget::setPosition(Vec2 position) const {
    if (const auto object = object_.lock()) object->setPosition(position);
}

void TransitionTarget::setJointTarget(Vec2 point) const {
    if (const auto joint = joint_.lock()) joint->setTarget(point);
}

}  // namespace qv

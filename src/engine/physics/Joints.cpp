/*
 * Wraps solver joints so that calls on one that is gone do nothing. A constructor leaves its joint
 * inert if a body is inactive; otherwise it brings the bodies up to date, fills in a definition
 * and hands it to create. A joint ends with its wrapper, or earlier with a body, in which case
 * World clears joint_.
 */
#include "engine/physics/Joints.hpp"

#include "engine/base/Numbers.hpp"
#include "engine/physics/World.hpp"

namespace engine {

Joint::~Joint() {
    if (active()) world_.lock()->solver.DestroyJoint(joint_);
}

b2Body* Joint::upToDate(Body& body) {
    // Anchors are worked out from where the bodies are now, so an object moved since the last step
    // must pass its position on first.
    if (body.active()) body.followObject();
    return body.solverBody();
}

b2Body* Joint::groundOf(const Body& body) {
    return body.world_.lock()->ground;
}

void Joint::create(const Body& body, b2JointDef& definition) {
    world_ = body.world_;
    // Set before CreateJoint, which copies it; World::SayGoodbye gets back to this wrapper through
    // it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = world_.lock()->solver.CreateJoint(&definition);
}

PivotJoint::PivotJoint(Body& first, Body& second, Vec2 point) {
    if (!first.active() || !second.active()) return;
    b2RevoluteJointDef definition;
    definition.Initialize(upToDate(first), upToDate(second), toMetres(point));
    create(first, definition);
}

void PivotJoint::setRotationLimits(double lower, double upper) {
    if (!active()) return;
    auto* hinge = static_cast<b2RevoluteJoint*>(joint_);
    // The solver needs lower <= upper, so the arguments may come in either order. Angles count
    // from how the bodies stood when joined.
    hinge->SetLimits(static_cast<float>(toRadians(std::min(lower, upper))),
                     static_cast<float>(toRadians(std::max(lower, upper))));
    hinge->EnableLimit(true);
}

TouchJoint::TouchJoint(Body& body, Vec2 point) : target_(point) {
    if (!body.active()) return;
    constexpr double kDefaultAcceleration = 1000;
    b2MouseJointDef definition;
    definition.bodyA = groundOf(body);
    definition.bodyB = upToDate(body);
    definition.target = toMetres(point);
    // Scaling by mass lets light and heavy bodies follow alike: 2 kg may be pulled with up to 2000
    // newtons.
    definition.maxForce = static_cast<float>(kDefaultAcceleration * body.mass());
    create(body, definition);
    tuneSpring();
}

void TouchJoint::setTarget(Vec2 target) {
    target_ = target;
    if (active()) static_cast<b2MouseJoint*>(joint_)->SetTarget(toMetres(target));
}

void TouchJoint::setMaximumForce(double force) {
    if (active()) static_cast<b2MouseJoint*>(joint_)->SetMaxForce(static_cast<float>(force));
}

void TouchJoint::setFrequency(double frequency) {
    frequency_ = frequency;
    tuneSpring();
}

void TouchJoint::setDampingRatio(double ratio) {
    dampingRatio_ = ratio;
    tuneSpring();
}

void TouchJoint::tuneSpring() {
    if (!active()) return;
    float stiffness = 0;
    float damping = 0;
    // Stiffness depends on mass as well as frequency, and the massless ground leaves the body's
    // own to count. At 5 Hz, 1 kg needs about 987 newtons a metre.
    b2LinearStiffness(stiffness, damping, static_cast<float>(frequency_),
                      static_cast<float>(dampingRatio_), joint_->GetBodyA(), joint_->GetBodyB());
    auto* spring = static_cast<b2MouseJoint*>(joint_);
    spring->SetStiffness(stiffness);
    spring->SetDamping(damping);
}

}  // namespace engine

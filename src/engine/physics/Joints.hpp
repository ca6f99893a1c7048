#pragma once

#include "engine/physics/Body.hpp"

class b2Joint;
struct b2JointDef;

namespace engine {

/// Holds a body for as long as the joint, its bodies and the simulation all exist; after that it
/// ignores what it is told.
class Joint {
public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    bool active() const { return joint_ && !world_.expired(); }

protected:
    Joint() = default;
    ~Joint();

    /// The solver's body, brought to where its object is now; null when it is inert.
    static b2Body* upToDate(Body& body);

    void create(const Body& body, b2JointDef& definition);
    static b2Body* groundOf(const Body& body);

    b2Joint* joint_ = nullptr;

private:
    friend class World;

    std::weak_ptr<World> world_;
};

/// A hinge between two bodies at a point.
class PivotJoint : public Joint {
public:
    PivotJoint(Body& first, Body& second, Vec2 point);

    /// How far the second body may turn against the first, in degrees.
    void setRotationLimits(double lower, double upper);
};

/// A spring that pulls a point of a body towards a target.
class TouchJoint : public Joint {
public:
    /// The target begins at the point.
    TouchJoint(Body& body, Vec2 point);

    Vec2 target() const { return target_; }
    void setTarget(Vec2 target);

    void setMaximumForce(double force);

    /// In hertz.
    void setFrequency(double frequency);

    /// 1 arrives as fast as it can without swinging past.
    void setDampingRatio(double ratio);

private:
    void tuneSpring();

    Vec2 target_;
    double frequency_ = 5;
    double dampingRatio_ = 0.7;
};

}  // namespace engine

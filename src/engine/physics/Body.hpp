#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/physics/BodyPart.hpp"

class b2Body;

namespace engine {

class World;

enum class BodyType { dynamic, fixed };

struct CollisionEvent {
    enum class Phase { began, ended };

    Phase phase = Phase::began;
    Ref<DisplayObject> other;
};

/// Puts a display object under the simulation, in its parent's coordinates. The simulation moves
/// the object, and a position or rotation written to the object moves the body.
///
/// It goes inert when its object is released or the simulation stops: it then reads as zero and
/// ignores what it is told.
class Body {
public:
    /// Throws when the simulation has not been started, or a part has no area.
    explicit Body(DisplayObject& object, BodyType type = BodyType::dynamic,
                  const std::vector<BodyPart>& parts = {BodyPart{}});
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Sent after the step in which an overlap or a contact began or ended.
    Event<const CollisionEvent&> collision;

    bool active() const { return solverBody() != nullptr; }
    Ref<DisplayObject> object() const { return object_.lock(); }

    /// The corners of each part, in the parent's coordinates; a circle comes as many corners.
    std::vector<std::vector<Vec2>> outlines() const;

    /// In kilograms.
    double mass() const;

    /// About the centre of mass, in kilogram square metres.
    double inertia() const;

    /// In content units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);

    /// In degrees a second, clockwise.
    void setAngularVelocity(double degrees);

    // At the centre of mass, in the units of metres, kilograms and seconds; turns are clockwise.
    // A force or a torque acts for one step.
    void applyForce(Vec2 force);
    void applyTorque(double torque);
    void applyAngularImpulse(double impulse);

    void setGravityScale(double scale);
    void setFixedRotation(bool fixed);
    void setLinearDamping(double damping);

private:
    friend class Joint;
    friend class World;

    b2Body* solverBody() const { return world_.expired() ? nullptr : body_; }
    void leaveWorld();

    /// Moves the body to where the program has put the object since the last step.
    void followObject();
    void placeObject();

    std::weak_ptr<DisplayObject> object_;
    std::weak_ptr<World> world_;
    b2Body* body_ = nullptr;
    Vec2 placedAt_;
    double placedRotation_ = 0;
    Connection finalizing_;
    Lifetime lifetime_;
};

}  // namespace engine

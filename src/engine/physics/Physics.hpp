#pragma once

#include <memory>

#include "engine/base/Connection.hpp"
#include "engine/base/Geometry.hpp"

namespace engine {

class Body;
class DisplayObject;
class World;

/// Positions and speeds are in content units; masses, forces and gravity go by the metre.
constexpr double kUnitsPerMetre = 30;

/// The program's one simulation, which moves on once a step while it runs.
class Physics {
public:
    Physics();
    ~Physics();

    /// Starts the simulation, or lets a paused one go on.
    void start();
    void pause() { running_ = false; }

    /// Ends the simulation. Its bodies and joints stay behind, inert.
    void stop();

    bool running() const { return running_; }

    /// In metres a second squared. It lasts from one simulation to the next.
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);

    /// The body that moves the object, if it has one.
    Body* bodyOf(const DisplayObject& object) const;

private:
    friend class Body;

    std::shared_ptr<World> world_;
    Vec2 gravity_{0, 9.8};
    bool running_ = false;
    Connection stepping_;
};

}  // namespace engine

/*
 * Owns the world from start to stop and steps it while running; gravity is kept here, so it
 * outlives each world.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/World.hpp"
#include "engine/time/Frames.hpp"

namespace engine {

Physics::Physics()
    : stepping_(require<Frames>().simulate.listen([this] {
          // The local copy keeps the world alive if a collision listener calls stop in the middle
          // of the step.
          if (const auto world = world_; running_) world->step();
      })) {}

Physics::~Physics() = default;

void Physics::start() {
    if (!world_) world_ = std::make_shared<World>();
    running_ = true;
    // A new world begins with zero gravity.
    setGravity(gravity_);
}

void Physics::stop() {
    running_ = false;
    world_.reset();
}

void Physics::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    if (world_) world_->solver.SetGravity(toSolver(gravity));
}

Body* Physics::bodyOf(const DisplayObject& object) const {
    if (!world_) return nullptr;
    for (Body* body : world_->bodies) {
        if (body->object().get() == &object) return body;
    }
    return nullptr;
}

}  // namespace engine

/*
 * Runs the Box2D solver between two passes over the bodies: objects are read before the step and
 * written after it. Contacts reported by the solver are only noted, then sent to both bodies once
 * everything is in place.
 */
#include "engine/physics/World.hpp"

#include "engine/physics/Joints.hpp"
#include "engine/time/Duration.hpp"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

void tell(const std::weak_ptr<Body>& listener, const std::weak_ptr<Body>& about,
          CollisionEvent::Phase phase) {
    const auto body = listener.lock();
    const auto other = about.lock();
    // An earlier listener may have destroyed either body; the locks hold both until the event is
    // delivered.
    if (!body || !other) return;
    if (const auto object = other->object()) body->collision.emit({phase, object});
}

}  // namespace

World::World() {
    solver.SetContactListener(this);
    solver.SetDestructionListener(this);
    // Bodies that never sleep respond at once to a change of gravity, which would not wake them.
    solver.SetAllowSleeping(false);
    const b2BodyDef fixed;
    ground = solver.CreateBody(&fixed);
}

void World::step() {
    for (Body* body : bodies) {
        body->followObject();
    }
    solver.Step(1.0F / kStepsPerSecond, kVelocityIterations, kPositionIterations);
    for (Body* body : bodies) {
        body->placeObject();
    }

    // Told only now, so that a listener is free to change the world.
    for (const Contact& contact : std::exchange(contacts_, {})) {
        tell(contact.first, contact.second, contact.phase);
        tell(contact.second, contact.first, contact.phase);
    }
}

void World::BeginContact(b2Contact* contact) {
    note(CollisionEvent::Phase::began, *contact);
}

void World::EndContact(b2Contact* contact) {
    note(CollisionEvent::Phase::ended, *contact);
}

void World::SayGoodbye(b2Joint* joint) {
    // The solver is destroying this joint along with a body, so ~Joint must not do it again.
    reinterpret_cast<Joint*>(joint->GetUserData().pointer)->joint_ = nullptr;  // NOLINT
}

void World::note(CollisionEvent::Phase phase, b2Contact& contact) {
    const auto ownerOf = [](b2Fixture* fixture) {
        auto* body = reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);  // NOLINT
        // A weak reference, because the body may be gone by the time the contact is told.
        return body->lifetime_.watch(body);
    };
    contacts_.push_back({phase, ownerOf(contact.GetFixtureA()), ownerOf(contact.GetFixtureB())});
}

}  // namespace engine

#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

/// One run of the simulation, from its start to its stop. Only this folder sees it.
class World : private b2ContactListener, private b2DestructionListener {
public:
    World();

    void step();

    b2World solver{{0, 0}};
    b2Body* ground = nullptr;  ///< What touch joints pull against.
    std::vector<Body*> bodies;

private:
    struct Contact {
        CollisionEvent::Phase phase;
        std::weak_ptr<Body> first;
        std::weak_ptr<Body> second;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void note(CollisionEvent::Phase phase, b2Contact& contact);

    std::vector<Contact> contacts_;
};

inline b2Vec2 toSolver(Vec2 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

inline b2Vec2 toMetres(Vec2 units) {
    return toSolver(units / kUnitsPerMetre);
}

inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kUnitsPerMetre;
}

}  // namespace engine

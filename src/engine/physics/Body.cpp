/*
 * Ties a display object to a Box2D body and keeps the two in step both ways. The constructor
 * builds the shapes, creates the body and enters it in the world's list; from then on World::step
 * calls followObject before solving and placeObject after. Both use the last placed position and
 * rotation, which tell a move by the program from one by the solver. Units and degrees become
 * metres and radians at this border. After leaveWorld, or once the world is gone, the accessors
 * find no body and do nothing.
 */
#include "engine/physics/Body.hpp"

#include <stdexcept>

#include "engine/base/Numbers.hpp"
#include "engine/physics/World.hpp"

namespace engine {
namespace {

/// The object's box as it is when not turned, round its position.
std::vector<Vec2> boundingRectangle(DisplayObject& object) {
    // The bounds in the parent grow with rotation: a 10 by 10 square turned by 45 degrees would
    // measure about 14 each way. So the object is set straight for the measurement and then turned
    // back.
    const double rotation = object.rotation();
    object.setRotation(0);
    auto corners = cornersOf(object.boundsInParent().value_or(Bounds{}));
    object.setRotation(rotation);
    for (Vec2& corner : corners) {
        corner -= object.position();
    }
    return corners;
}

std::vector<b2Vec2> solverCorners(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    std::vector<b2Vec2> corners;
    // What is no polygon is taken for a circle, the only other shape that shapeOf makes. Steps of
    // 15 degrees give 24 corners round the body's origin.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        corners.push_back(shape.m_radius *
                          b2Rot(static_cast<float>(toRadians(degrees))).GetXAxis());
    }
    return corners;
}

std::unique_ptr<b2Shape> polygonOf(const std::vector<Vec2>& corners) {
    std::vector<b2Vec2> points;
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        // The shoelace sum, twice the signed area: a 2 by 2 square gives 8 or -8, depending on the
        // direction of its corners.
        twiceArea += corners[i].x * next.y - next.x * corners[i].y;
        points.push_back(toMetres(corners[i]));
    }
    // Tested before Set, which requires valid corners. No corners, one point or a line sum to 0
    // and fail, as does less than one square unit. The negated comparison also catches NaN.
    if (points.size() > b2_maxPolygonVertices || !(std::abs(twiceArea) >= 2)) {
        throw std::invalid_argument("physics: a shape needs 3 to 8 corners round some area");
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(points.data(), static_cast<int>(points.size()));
    return polygon;
}

std::unique_ptr<b2Shape> shapeOf(const BodyPart& part, DisplayObject& object) {
    // An explicit shape wins over a radius, and a radius over the object's rectangle.
    if (!part.shape.empty()) return polygonOf(part.shape);
    if (!part.radius) return polygonOf(boundingRectangle(object));
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = static_cast<float>(*part.radius / kUnitsPerMetre);
    return circle;
}

void addFixture(b2Body& body, const b2Shape& shape, const BodyPart& part) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(part.density);
    fixture.friction = static_cast<float>(part.friction);
    fixture.restitution = static_cast<float>(part.bounce);
    fixture.isSensor = part.isSensor;
    fixture.filter.categoryBits = part.filter.categoryBits;
    fixture.filter.maskBits = part.filter.maskBits;
    fixture.filter.groupIndex = part.filter.groupIndex;
    // Box2D clones the shape here, so the caller's copy may be destroyed afterwards.
    body.CreateFixture(&fixture);
}

}  // namespace

Body::Body(DisplayObject& object, BodyType type, const std::vector<BodyPart>& parts)
    : object_(object.ref()),
      world_(require<Physics>().world_),
      placedAt_(object.position()),
      placedRotation_(object.rotation()) {
    const auto world = world_.lock();
    if (!world) throw std::logic_error("physics: a body is made before the simulation is started");

    // All shapes are built before the body exists. If one throws, the destructor will not run, and
    // a body already in the solver would stay there with a dangling pointer to this object.
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.reserve(parts.size());
    for (const BodyPart& part : parts) {
        shapes.push_back(shapeOf(part, object));
    }

    b2BodyDef definition;
    definition.type = type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(placedAt_);
    definition.angle = static_cast<float>(toRadians(placedRotation_));
    // World finds the Body of a contact through this pointer, so the object must keep its address.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world->solver.CreateBody(&definition);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        addFixture(*body_, *shapes[i], parts[i]);
    }
    world->bodies.push_back(this);
    finalizing_ = object.finalize.listen([this] { leaveWorld(); });
}

Body::~Body() {
    leaveWorld();
}

void Body::leaveWorld() {
    // Emptying world_ first makes a second call harmless, as when the object is finalized and the
    // Body is destroyed later. DestroyBody can still call back into World about contacts and
    // joints, so it has to run while the members exist.
    const auto world = std::exchange(world_, {}).lock();
    if (!world) return;
    std::erase(world->bodies, this);
    world->solver.DestroyBody(body_);
}

void Body::followObject() {
    const auto shown = object();
    // An object left where it was placed skips SetTransform, so the solver's own float position is
    // not overwritten with a converted one.
    if (!shown || (shown->position() == placedAt_ && shown->rotation() == placedRotation_)) return;
    placedAt_ = shown->position();
    placedRotation_ = shown->rotation();
    body_->SetTransform(toMetres(placedAt_), static_cast<float>(toRadians(placedRotation_)));
}

void Body::placeObject() {
    const auto shown = object();
    // The solver does not move a static body, so its object keeps its exact values.
    if (!shown || body_->GetType() == b2_staticBody) return;
    // Remembered before it is written to the object, so that the next followObject does not take
    // the solver's move for the program's.
    placedAt_ = toUnits(body_->GetPosition());
    placedRotation_ = toDegrees(body_->GetAngle());
    shown->setPosition(placedAt_);
    shown->setRotation(placedRotation_);
}

std::vector<std::vector<Vec2>> Body::outlines() const {
    std::vector<std::vector<Vec2>> outlines;
    if (!active()) return outlines;
    // Box2D puts each new fixture at the head of its list, so the outlines come in the reverse
    // order of the parts.
    for (const b2Fixture* part = body_->GetFixtureList(); part; part = part->GetNext()) {
        auto& outline = outlines.emplace_back();
        for (const b2Vec2 corner : solverCorners(*part->GetShape())) {
            outline.push_back(toUnits(body_->GetWorldPoint(corner)));
        }
    }
    return outlines;
}

double Body::mass() const {
    return active() ? body_->GetMass() : 0;
}

double Body::inertia() const {
    // Box2D gives the inertia about the body's origin; the parallel axis theorem moves it to the
    // centre of mass. With 2 kg centred 0.5 m away, 0.5 is taken off.
    return active() ? body_->GetInertia() - mass() * body_->GetLocalCenter().LengthSquared() : 0;
}

Vec2 Body::linearVelocity() const {
    return active() ? toUnits(body_->GetLinearVelocity()) : Vec2{};
}

void Body::setLinearVelocity(Vec2 velocity) {
    if (active()) body_->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(double degrees) {
    if (active()) body_->SetAngularVelocity(static_cast<float>(toRadians(degrees)));
}

void Body::applyForce(Vec2 force) {
    // Forces are already in metre units, so toSolver only changes the type, where toMetres would
    // divide by 30. The flag wakes the body.
    if (active()) body_->ApplyForceToCenter(toSolver(force), true);
}

void Body::applyTorque(double torque) {
    if (active()) body_->ApplyTorque(static_cast<float>(torque), true);
}

void Body::applyAngularImpulse(double impulse) {
    if (active()) body_->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

void Body::setGravityScale(double scale) {
    if (active()) body_->SetGravityScale(static_cast<float>(scale));
}

void Body::setFixedRotation(bool fixed) {
    // When this changes, Box2D also sets the angular velocity to zero and works out the mass data
    // again.
    if (active()) body_->SetFixedRotation(fixed);
}

void Body::setLinearDamping(double damping) {
    if (active()) body_->SetLinearDamping(static_cast<float>(damping));
}

}  // namespace engine

#include "engine/display/Shapes.hpp"
#include "engine/physics/Joints.hpp"
#include "engine/physics/Physics.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

class PhysicsTest : public support::EngineTest {
protected:
    void onLaunch() override { physics().start(); }

    static Physics& physics() { return require<Physics>(); }

    /// A square of one metre.
    static Ref<DisplayObject> crateAt(Vec2 position) {
        auto crate = make<Rect>(0, 0, kUnitsPerMetre, kUnitsPerMetre);
        crate->setPosition(position);
        return crate;
    }
};

TEST_F(PhysicsTest, ASensorHasMassAndFallsUnlessPaused) {
    const auto crate = crateAt({0, 0});
    const Body body(*crate, BodyType::dynamic, {{.density = 2, .isSensor = true}});
    EXPECT_NEAR(body.mass(), 2, 1e-4);

    wait(1s);
    EXPECT_NEAR(body.linearVelocity().y, 9.8 * kUnitsPerMetre, 0.1);
    EXPECT_NEAR(crate->y(), 4.9 * kUnitsPerMetre, 3);

    physics().pause();
    const Vec2 paused = crate->position();
    wait(1s);
    EXPECT_EQ(crate->position(), paused);
}

TEST_F(PhysicsTest, AWrittenPositionMovesTheBodyWhichKeepsItsSpeed) {
    physics().setGravity({0, 0});
    const auto crate = crateAt({0, 0});
    Body body(*crate);
    body.setLinearVelocity({60, 0});
    step(10);
    crate->setY(200);
    step(10);
    EXPECT_NEAR(crate->x(), 20, 0.01);
    EXPECT_NEAR(crate->y(), 200, 0.01);
}

TEST_F(PhysicsTest, APendulumPushedClockwiseTopplesToItsLimit) {
    const auto top = crateAt({100, 70});
    const auto foot = crateAt({100, 130});
    Body upper(*top);
    Body lower(*foot, BodyType::fixed);
    PivotJoint hinge(lower, upper, {100, 100});
    hinge.setRotationLimits(-45, 45);

    upper.applyAngularImpulse(0.2);
    wait(3s);
    EXPECT_NEAR(top->rotation(), 45, 2.5);
    EXPECT_GT(top->x(), 115);
}

TEST_F(PhysicsTest, ADraggedSensorReportsWhatItPasses) {
    physics().setGravity({0, 0});
    const auto dragged = crateAt({0, 0});
    const auto passed = crateAt({100, 0});
    Body body(*dragged, BodyType::dynamic, {{.isSensor = true}});
    const Body obstacle(*passed, BodyType::fixed);
    std::vector<CollisionEvent::Phase> phases;
    body.collision.add([&](const CollisionEvent& event) {
        EXPECT_EQ(event.other, passed);
        phases.push_back(event.phase);
    });

    TouchJoint finger(body, {0, 0});
    finger.setFrequency(1);
    finger.setDampingRatio(1);
    finger.setTarget({200, 0});
    wait(3s);
    EXPECT_NEAR(dragged->x(), 200, 0.5);
    EXPECT_EQ(phases, (std::vector{CollisionEvent::Phase::began, CollisionEvent::Phase::ended}));
}

TEST_F(PhysicsTest, BodiesAndJointsOutliveTheirObjectAndTheSimulation) {
    const auto removed = crateAt({0, 0});
    const auto kept = crateAt({0, 10});
    Body first(*removed);
    Body second(*kept);
    TouchJoint joint(first, {0, 0});
    second.collision.add([](const CollisionEvent& event) { event.other->removeSelf(); });

    step(2);
    EXPECT_FALSE(first.active());
    EXPECT_FALSE(joint.active());
    EXPECT_EQ(physics().bodyOf(*kept), &second);

    physics().stop();
    second.applyTorque(1);
    joint.setTarget({1, 1});
    EXPECT_FALSE(second.active());
    EXPECT_THROW(Body{*kept}, std::logic_error);
}

}  // namespace
}  // namespace engine

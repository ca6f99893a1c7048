/*
 * Runs the particle system through its named registry: a type, an emitter and their attachment are
 * created by name, the emitter is started, and frames are stepped while positions and counts are
 * compared with values worked out by hand. The registry is shared, so names and particle numbers
 * last until they are cleared. Speeds are given per second and a step is a sixtieth of one, so a
 * speed of 60 moves a particle by one unit a step. The last tests cover the physics group, which
 * moves its children instead of itself.
 */
#include "engine/base/Application.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Stage.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "qvlibrary/core/TransitionControls.hpp"
#include "qvlibrary/effects/particles/QVParticles.hpp"
#include "qvlibrary/effects/particles/QVPhysicsGroup.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QVParticlesTest : public support::LibraryTest {
protected:
    static QVParticles& particles() { return require<QVParticles>(); }

    /// An emitter "e" at (160, 240) with the one type "t".
    static void prepare(ParticleProperties properties, double rate = 1, Millis delay = 0ms) {
        // The image is filled in here, so a test names just the properties it is about. The names
        // are fixed, so a second call in one test needs a CleanUp before it, or they are refused
        // as taken.
        properties.imagePath = {"assets/Particles/confetti.png"};
        particles().CreateParticleType("t", std::move(properties));
        particles().CreateEmitter("e", {.x = 160, .y = 240});
        particles().AttachParticleType("e", "t", rate, 1000ms, delay);
        particles().StartAutoUpdate();
        particles().Update();
    }

    /// The first particle of one shot, after its first step.
    Ref<Particle> shoot() {
        // One shot gives birth to the whole rate at once, for instance four particles for a rate
        // of 4. Number 1 is the first of them as long as no older particle holds it.
        particles().StartEmitter("e", true);
        step();
        return particles().GetParticle(1);
    }
};

TEST_F(QVParticlesTest, ARunEmitsAtItsRateBetweenItsDelayAndItsEnd) {
    // Counted before anything is made, so that whatever the system leaves on the stage at the end
    // shows as a difference.
    const int shown = require<Stage>().numChildren();
    prepare({.lifeTime = 5s}, 20, 500ms);
    const auto emitter = particles().GetEmitter("e");
    emitter->autoDestroy = true;
    particles().StartEmitter("e");
    wait(490ms);
    EXPECT_EQ(particles().CountParticles(), 0);
    // 1690 ms after the start the run, from 500 to 1500 ms, is over: 20 a second for one second
    // made 20 particles. The emitter has deleted itself, yet its particles live out their 5 s.
    wait(1200ms);
    EXPECT_EQ(particles().CountParticles(), 20);
    EXPECT_EQ(particles().CountEmitters(), 0);
    // Deleted, it has let go of its types and its marker.
    EXPECT_TRUE(emitter->emissions.empty());
    EXPECT_EQ(emitter->numChildren(), 0);
    wait(5s);
    EXPECT_EQ(particles().CountParticles(), 0);
    EXPECT_EQ(particles().GetMaxParticles(), 1);
    EXPECT_EQ(require<Stage>().numChildren(), shown);
}

TEST_F(QVParticlesTest, AParticleFliesFallsAndFadesUntilItsDeathIsReported) {
    prepare({.weight = 0.1,
             .velocityStart = 120,
             .fadeOutSpeed = -2,
             .fadeOutDelay = 500ms,
             .lifeTime = 9s});
    particles().GetEmitter("e")->setRotation(90);
    std::vector<int> deaths;
    particles().SetEmitterListener(
        "e", [&](const auto& event) { deaths.push_back(event.particleIndex); });
    const auto particle = shoot();

    // With the step in shoot this makes 30 steps, half a second: 120 * 0.5 leads from 160 to 220,
    // and the fall is half of 98 * 0.5 squared, or 12.25.
    step(29);
    EXPECT_NEAR(particle->object->x(), 220, 0.01);
    EXPECT_NEAR(particle->object->y(), 240 + 98 * 0.125, 0.5);
    EXPECT_EQ(particle->object->alpha(), 1);
    // The fade begins after 500 ms. A quarter of a second at -2 per second leaves 0.5, within a
    // tolerance of little more than one step's change.
    step(15);
    EXPECT_NEAR(particle->object->alpha(), 0.5, 0.04);
    // At about one second alpha reaches 0, and that ends the particle long before its 9 s are
    // over.
    step(16);
    EXPECT_THAT(deaths, ElementsAre(1));
    EXPECT_FALSE(particle->object->isLive());
}

TEST_F(QVParticlesTest, TheEdgeOfTheContentAreaBouncesOrKills) {
    require<Screen>().setPixelSize({640, 1136});
    prepare({.velocityStart = 600, .bounceX = true, .bounciness = 0.5, .lifeTime = 9s});
    particles().GetEmitter("e")->setRotation(-90);
    const auto bouncing = shoot();
    step(30);
    // Speed is kept per millisecond: 600 a second to the left is -0.6, and the bounce at the left
    // edge turns it round and halves it to 0.3.
    EXPECT_NEAR(bouncing->speed.x, 0.3, 1e-9);

    // Past the bottom of the content area, though this tall screen shows a little more below it.
    particles().ClearParticles("e");
    particles().GetEmitter("e")->setRotation(180);
    const auto leaving = shoot();
    // 21 steps of 10 units lead from 240 to 450, still above the bottom at 480; ten more lead to
    // 550. Only bounceX is set, so this edge kills.
    step(20);
    EXPECT_TRUE(leaving->object->isLive());
    step(10);
    EXPECT_FALSE(leaving->object->isLive());
}

TEST_F(QVParticlesTest, ParticlesLeaveARingInStepsFacingAwayFromItsCentreOrTowardsIt) {
    // Born a quarter turn apart from the top, and after one step of a unit.
    const std::array<Vec2, 4> places{Vec2{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    struct Case {
        bool faceEmitter;
        std::array<double, 4> rotations;
        double distance;
    };
    // One step at speed 60 adds a unit to the radius of 50 when the particles face away, and takes
    // one off when they face the emitter. The rotations of the two cases differ by half a turn.
    for (const auto& [faceEmitter, rotations, distance] :
         {Case{false, {0, 90, 180, 270}, 51}, Case{true, {180, 270, 0, 90}, 49}}) {
        prepare({.velocityStart = 60,
                 .faceEmitter = faceEmitter,
                 .emissionShape = BirthPlace::ring,
                 .emissionRadius = 50,
                 .emissionStep = 90},
                4);
        shoot();
        for (int index = 1; index <= 4; ++index) {
            const auto object = particles().GetParticle(index)->object;
            const Vec2 expected = Screen::kCenter + places.at(index - 1) * distance;
            EXPECT_NEAR(object->x(), expected.x, 1e-6) << faceEmitter << index;
            EXPECT_NEAR(object->y(), expected.y, 1e-6) << faceEmitter << index;
            EXPECT_NEAR(object->rotation(), rotations.at(index - 1), 1e-6) << faceEmitter << index;
        }
        // Frees the names and the particle numbers for the next case.
        particles().CleanUp();
    }
}

TEST_F(QVParticlesTest, ALoopingEmitterStartsEachRunAsAStartWould) {
    prepare({});
    // With no type attached a run has nothing to emit and is over at the next update, so the loop
    // starts it again in each step. Each restart writes the same message as a start by hand.
    particles().DetachParticleTypes("e");
    particles().GetEmitter("e")->loop = true;
    particles().EnableDebug(true);
    particles().StartEmitter("e");
    // Drops the message of the start above, so that just the two restarts are compared.
    console.clear();
    step(2);
    EXPECT_THAT(console, ElementsAre("--> Particles.StartEmitter(): EMITTER 'e' STARTED.",
                                     "--> Particles.StartEmitter(): EMITTER 'e' STARTED."));
}

TEST_F(QVParticlesTest, TheFirstEmitterAfterACleanUpStartsTheClockAfresh) {
    particles().CleanUp();
    // An update with no emitter, followed by an idle second, must not count towards the emitter
    // made later.
    particles().Update();
    wait(1s);
    particles().CreateParticleType("t", {.imagePath = {"assets/Particles/confetti.png"}});
    particles().CreateEmitter("e", {.x = 160, .y = 240});
    // At 1000 a second each millisecond counted too many would show as a further particle; even
    // the one step after the start would add some sixteen.
    particles().AttachParticleType("e", "t", 1000, 1s, 0ms);
    particles().StartEmitter("e");
    step();
    particles().Update();
    EXPECT_EQ(particles().CountParticles(), 1);
}

TEST_F(QVParticlesTest, AShapeFollowsItsEmitterWhichFollowsItsTarget) {
    prepare({}, 30);
    const auto target = make<Rect>(20, 30, 5, 5);
    particles().SetEmitterTarget("e", {.object = target, .offset = {5, 0}});
    // Each line is a length and an angle. The first leaves the emitter at (20 + 5, 30) and runs
    // 100 to the right; the second begins where it ends, at (125, 30), turned by 90. With
    // cornersOnly particles are born just at these two beginnings, each with the angle of its
    // line.
    particles().DefineEmissionShape("e", {.lines = {{100, 0}, {100, 90}}, .cornersOnly = true});
    shoot();
    // A set, as many of the 30 particles share an outlet and their order does not matter.
    std::set<std::array<long, 3>> outlets;
    for (int index = 1; index <= 30; ++index) {
        const auto object = particles().GetParticle(index)->object;
        outlets.insert(
            {std::lround(object->x()), std::lround(object->y()), std::lround(object->rotation())});
    }
    EXPECT_EQ(outlets, (std::set<std::array<long, 3>>{{25, 30, 0}, {125, 30, 90}}));
}

TEST_F(QVParticlesTest, FieldsReportCrossingsSteerAndKill) {
    using Phase = FXField::Crossing::Phase;
    prepare({.velocityStart = 120, .lifeTime = 9s});
    particles().CreateFXField(
        "turn", {.mode = FXField::Mode::direct, .x = 160, .y = 180, .strength = 120, .radius = 20});
    particles().GetFXField("turn")->setRotation(90);
    // This field covers the birthplace, but its fxID differs from the particle's, so it must not
    // kill.
    particles().CreateFXField(
        "other", {.mode = FXField::Mode::kill, .x = 160, .y = 240, .radius = 99, .fxID = 1});
    particles().CreateFXField("pit",
                              {.mode = FXField::Mode::kill, .x = 260, .y = 200, .radius = 10});
    std::vector<Phase> phases;
    particles().AddFXListener("turn", [&](const auto& event) { phases.push_back(event.phase); });

    const auto particle = shoot();
    // The particle rises from 240 and meets the field's edge at y 200, where it is turned to the
    // right. It leaves the field and reaches the pit's edge at x 250 after about 1.1 s, so it dies
    // near 251, a step of 2 units being the tolerance.
    wait(2s);
    EXPECT_THAT(phases, ElementsAre(Phase::enter, Phase::leave));
    EXPECT_NEAR(particle->object->x(), 251, 2);
    EXPECT_FALSE(particle->object->isLive());
}

TEST_F(QVParticlesTest, AlikeFieldsAreToldApart) {
    prepare({.velocityStart = 120, .lifeTime = 9s});
    std::vector<std::string> crossings;
    for (const char* name : {"a", "b"}) {
        // A strength of 0 leaves the flight as it is. The particle is inside both circles from y
        // 220 to 180, yet one entry and one exit are heard in all, not two of each.
        particles().CreateFXField(name, {.x = 160, .y = 200, .strength = 0, .radius = 20});
        particles().AddFXListener(name, [&](const FXField::Crossing& event) {
            const bool enters = event.phase == FXField::Crossing::Phase::enter;
            crossings.push_back(event.field.name + (enters ? " enter" : " leave"));
        });
    }
    shoot();
    wait(1s);
    // The particle was last in the later field, which alone sees it leave.
    EXPECT_THAT(crossings, ElementsAre("a enter", "b leave"));
}

TEST_F(QVParticlesTest, APhysicsParticleIsMovedByTheSimulation) {
    require<Physics>().start();
    prepare({.velocityStart = 60,
             .PhysicsMaterial = BodyPart{},
             .PhysicsProperties = [](Body& body) { body.setGravityScale(0); }});
    const auto particle = shoot();
    step(29);
    EXPECT_NEAR(particle->object->y(), 210, 0.01);
}

TEST_F(QVParticlesTest, ACallersFreezeOutlastsASuspendAndCostsNoLifeTime) {
    prepare({.velocityStart = 60});
    const auto particle = shoot();
    particles().Freeze();
    // The resume must not lift the freeze that the caller asked for, which the refused start then
    // confirms.
    require<Application>().send({SystemEvent::Type::suspend});
    require<Application>().send({SystemEvent::Type::resume});
    wait(5s);
    particles().StartEmitter("e");
    EXPECT_THAT(console.back(), HasSubstr("WHILE SYSTEM IS FROZEN"));

    particles().WakeUp();
    step();
    // One step before the freeze and one after it make 2 units. The 5 s between them count neither
    // as flight nor as age.
    EXPECT_NEAR(particle->object->y(), 238, 1e-6);
    EXPECT_TRUE(particle->object->isLive());
}

TEST_F(QVParticlesTest, ADeadParticleHasLeftTheDisplayBeforeTheNextDeathIsHeard) {
    // With no life time both particles die in the same step, so the second report shows what
    // became of the first.
    prepare({.lifeTime = 0ms}, 2);
    std::vector<Ref<DisplayObject>> dead;
    std::vector<bool> earlierShown;
    particles().SetEmitterListener("e", [&](const auto& event) {
        // False for the first death because nothing is recorded yet, and for the second because
        // the earlier object has no parent any more.
        earlierShown.push_back(!dead.empty() && dead.back()->parent());
        dead.push_back(event.particle.object);
    });
    shoot();
    EXPECT_THAT(earlierShown, ElementsAre(false, false));
}

TEST_F(QVParticlesTest, AListenerMayCleanUpInTheMiddleOfAnUpdate) {
    prepare({.lifeTime = 0ms}, 5);
    // The first of five deaths in one update clears everything, so the update has to get by
    // without the particles and the emitter it was working on.
    particles().SetEmitterListener("e", [](const auto&) { particles().CleanUp(); });
    shoot();
    EXPECT_EQ(particles().GetMaxParticles(), 0);
    EXPECT_EQ(particles().CountEmitters(), 0);
}

TEST_F(QVParticlesTest, MistakesAreNamedAndChangeNothing) {
    prepare({});
    particles().CreateFXField("f", {.radius = 10});
    console.clear();
    particles().CreateEmitter("e", {.x = 1});
    particles().CreateParticleType("t", {.lifeTime = 1ms});
    particles().CreateFXField("f", {.radius = 20});
    particles().AttachParticleType("e", "t", 1, 1ms, 0ms);
    // A property that the type was not given cannot be set afterwards. The refusal writes a second
    // line with the property's name alone.
    particles().SetParticleProperty("t", "text", &ParticleProperties::text, "hello");
    particles().SetParticleProperty("t", "TapListener", &ParticleProperties::TapListener,
                                    [](const TapEvent&) { return true; });
    const auto refused = [](const char* what) {
        return fmt::format("!!! Particles.{} NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.",
                           what);
    };
    EXPECT_THAT(console, ElementsAre(refused("CreateEmitter(): EMITTER 'e'"),
                                     refused("CreateParticleType(): PARTICLE TYPE 't'"),
                                     refused("CreateFXField(): FX FIELD 'f'"),
                                     HasSubstr("ALREADY ATTACHED"), HasSubstr("UNKNOWN PROPERTY"),
                                     "text", HasSubstr("UNKNOWN PROPERTY"), "TapListener"));
    // The values of the first creation stay: 160 and not 1, 10 and not 20.
    EXPECT_EQ(particles().GetEmitter("e")->x(), 160);
    EXPECT_EQ(particles().GetFXField("f")->radius, 10);
    // A colour change that was not given is one of 0, which can be changed.
    particles().SetParticleProperty("t", "colorChange", &ParticleProperties::colorChange,
                                    Color{-255, 0, 0});
    const auto changed = shoot()->PType->colorChange;
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->r, -255);

    // A missing image is found out when a particle needs it, not when the property is set, and is
    // named in a single fault.
    particles().SetParticleProperty("t", "imagePath", &ParticleProperties::imagePath, {"no.png"});
    particles().StartEmitter("e");
    wait(3s);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("no.png")));
}

TEST_F(QVParticlesTest, APhysicsGroupMovesItsChildrenAndNotItself) {
    const auto group = QVPhysicsGroup::newGroup();
    const auto child = group->add<Rect>(10, 20, 1, 1);
    group->setX(5);
    // Children are moved by the difference to the last position, so the same value again adds
    // nothing: the child is at 15, not at 20.
    group->setX(5);
    EXPECT_EQ(child->position(), (Vec2{15, 20}));
    EXPECT_EQ(group->x(), 5);
    EXPECT_EQ(group->localToContent(), Vec2{});
}

TEST_F(QVParticlesTest, APhysicsGroupMovedAsAnyDisplayObjectCarriesItsBodies) {
    require<Physics>().start();
    // Without gravity any change in the crate's place comes from the group.
    require<Physics>().setGravity({0, 0});
    const auto holder = make<Group>();
    holder->setPosition(100, 100);
    // Placed, moved by a tween and read as a plain display object.
    const auto group = holder->put(QVPhysicsGroup::newGroup(), 5, 0);
    const auto crate = group->add<Rect>(0, 0, 30, 30);
    crate->setPosition(10, 20);
    const Body body(*crate);
    TransitionControls tweens;
    tweens.transitionTo(group, {.y = 60, .time = 500ms});
    wait(1s);

    const DisplayObject& plain = *group;
    EXPECT_EQ(plain.position(), (Vec2{5, 60}));
    // The simulation keeps positions in single precision.
    EXPECT_NEAR(crate->x(), 10, 1e-3);
    EXPECT_NEAR(crate->y(), 80, 1e-3);
    // The group reports (5, 60) as its position but still adds nothing of its own: only the
    // holder's 100 and 100 are in the result. The move went into the crate, from 20 to 80.
    EXPECT_EQ(group->localToContent(), (Vec2{100, 100}));
    const auto corners = body.outlines().at(0);
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, &Vec2::y);
    // The crate is 30 high, so a body centred on 80 reaches from 65 to 95. This shows that the
    // body went along with the picture.
    EXPECT_NEAR(lowest.y, 65, 1e-3);
    EXPECT_NEAR(highest.y, 95, 1e-3);
}

}  // namespace
}  // namespace qv

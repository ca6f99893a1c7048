#include <nlohmann/json.hpp>

#include "engine/particles/Emitter.hpp"
#include "engine/storage/Files.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using EmitterTest = support::EngineTest;

Ref<Emitter> fountain() {
    return make<Emitter>(EmitterParams::fromJson(*parseJson(R"({
        "textureFileName": "icon.png", "maxParticles": 40, "emissionRate": 60, "duration": 0.5,
        "particleLifespan": 1, "angle": -90, "speed": 100, "startSize": 10, "drag": "strong"})")));
}

TEST_F(EmitterTest, EmitsFromItsMakingForItsDurationAndAgainWhenStarted) {
    const auto emitter = fountain();
    wait(900ms);
    EXPECT_EQ(emitter->state(), Emitter::State::stopped);
    EXPECT_NEAR(emitter->particleCount(), 30, 1);
    EXPECT_NEAR(emitter->describe().at(0).bounds.yMin, -95, 3);

    wait(700ms);
    EXPECT_EQ(emitter->particleCount(), 0);

    emitter->start();
    wait(900ms);
    EXPECT_NEAR(emitter->particleCount(), 30, 1);
}

TEST_F(EmitterTest, APauseFreezesTheParticlesAndTheDuration) {
    const auto emitter = fountain();
    wait(250ms);
    emitter->pause();
    const Bounds frozen = emitter->describe().at(0).bounds;
    wait(5s);
    EXPECT_EQ(emitter->describe().at(0).bounds, frozen);

    emitter->start();
    wait(500ms);
    EXPECT_NEAR(emitter->particleCount(), 30, 1);
}

TEST_F(EmitterTest, AMissingTextureIsNamed) {
    EXPECT_THAT([] { make<Emitter>(EmitterParams{.textureFileName = "nothing.png"}); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("nothing.png")));
}

}  // namespace
}  // namespace engine

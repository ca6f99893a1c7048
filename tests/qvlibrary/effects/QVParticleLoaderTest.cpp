/*
 * Follows emitters made from a description file through their start, pause, stop and end. The
 * fixture's listener records each phase that an emitter announces, and heardIn lets time pass and
 * hands over what was recorded, so a test reads as a timeline. With the default description an
 * emitter runs for one second and its last particles may live for two more.
 */
#include "EffectsTest.hpp"

namespace qv {
namespace {

using namespace testing;
using enum EmitterEvent::Phase;

class QVParticleLoaderTest : public EffectsTest {
protected:
    engine::Ref<QVEmitter> sparks(const std::string& filePath = "sparks.json") {
        auto made = QVParticleLoader::newEmitter({.filePath = filePath});
        made->emitter.add([this](const EmitterEvent& event) { phases_.push_back(event.phase); });
        return made;
    }

    // Emptying the record makes each call report just what came since the call before it.
    std::vector<EmitterEvent::Phase> heardIn(Millis time) {
        wait(time);
        return std::exchange(phases_, {});
    }

private:
    std::vector<EmitterEvent::Phase> phases_;
};

TEST_F(QVParticleLoaderTest, TheConfigurationOverridesTheDescription) {
    putPicture("fx/star.png");
    const auto emitter = QVParticleLoader::newEmitter({.filePath = "sparks.json",
                                                       .assetsPath = "fx/",
                                                       .textureFileName = "star.png",
                                                       .startColor = {0.5, 0}});
    EXPECT_EQ(emitter->params().textureFileName, "fx/star.png");
    // Red and green come from the configuration, blue 0.25 from the description, and alpha is 1 as
    // neither gives it.
    EXPECT_EQ(emitter->params().startColor, (Color{0.5, 0, 0.25, 1}));
    EXPECT_THROW(QVParticleLoader::newEmitter({.filePath = "missing.json"}), std::exception);
}

TEST_F(QVParticleLoaderTest, OneThatWasNeverStartedEmitsWithoutAWord) {
    const auto emitter = sparks();
    step(10);
    EXPECT_GT(emitter->particleCount(), 0);
    emitter->stop();
    EXPECT_THAT(heardIn(4s), IsEmpty());
    EXPECT_EQ(emitter->started(), std::nullopt);
}

TEST_F(QVParticleLoaderTest, AnnouncesItsStopAndItsEndAndWaitsWhilePaused) {
    const auto emitter = sparks();
    emitter->start();
    wait(500ms);
    // A second start while playing does not begin the second anew: after the pause 500 ms remain,
    // so 550 ms are enough to hear the stop.
    emitter->start();
    emitter->pause();
    EXPECT_THAT(heardIn(5s), IsEmpty());
    emitter->resume();
    EXPECT_THAT(heardIn(550ms), ElementsAre(stopped));
    // The end follows the stop by 2 s. 50 ms of them have passed, so 1900 ms more stay just short
    // of it and the next 100 ms cross it.
    EXPECT_THAT(heardIn(1900ms), IsEmpty());
    EXPECT_THAT(heardIn(100ms), ElementsAre(ended));
    EXPECT_EQ(emitter->started(), false);

    emitter->resume();
    EXPECT_EQ(emitter->state(), Emitter::State::stopped);
    emitter->start();
    // Removal silences an emitter in mid-run: neither a stop nor an end is announced.
    emitter->removeSelf();
    EXPECT_THAT(heardIn(4s), IsEmpty());
}

TEST_F(QVParticleLoaderTest, AnEndlessOneEndsByHandAndCompletesOnce) {
    putEmitter(-1);
    int completions = 0;
    const auto emitter = sparks();
    emitter->addOnCompleteToEmmiter({.callback = [&] { ++completions; }, .keepAlive = true});
    // The first round keeps the emitter alive and calls the callback. The second registers an
    // empty completion, after which the emitter is gone and the earlier callback is not called
    // again.
    for (const bool last : {false, true}) {
        if (last) emitter->addOnCompleteToEmmiter({});
        emitter->start();
        EXPECT_THAT(heardIn(3s), IsEmpty());
        emitter->stop();
        EXPECT_THAT(heardIn(2100ms), ElementsAre(stopped, ended));
        EXPECT_EQ(emitter->isLive(), !last);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(QVParticleLoaderTest, WithoutALifespanItEndsAsItStopsAndItsParticlesLiveAsUsual) {
    putResource(
        "puff.json",
        toJsonText({{"configName", "puff"}, {"textureFileName", "spark.png"}, {"duration", -1}}));
    const auto emitter = sparks("puff.json");
    emitter->start();
    step(10);
    emitter->stop();
    EXPECT_GT(emitter->particleCount(), 0);
    // With no lifespan described there is nothing to wait for, so both phases fall in one step,
    // while the particles already born stay.
    EXPECT_THAT(heardIn(kStep), ElementsAre(stopped, ended));
    EXPECT_GT(emitter->particleCount(), 0);
}

}  // namespace
}  // namespace qv

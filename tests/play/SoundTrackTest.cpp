#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.hpp"
#include "engine/time/Frames.hpp"
#include "support/TrainerTest.hpp"
#include "support/players/PacePlayers.hpp"

namespace support {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* kMenuMusic = "assets/Sounds/mus_trimtide_menu_loop.ogg";
constexpr const char* kWorkoutMusic = "assets/Sounds/mus_trimtide_minigame_loop.ogg";

/// The game as a player hears it: the mix of every channel, rendered step by step as it plays.
class SoundTrackTest : public TrainerTest {
protected:
    static constexpr int kFramesAStep = AudioDevice::kLoopbackRate / kStepsPerSecond;

    void beforeLaunch() override {
        AudioDevice& device = AudioDevice::openLoopback();
        rendering_ = require<Frames>().enterFrame.listen([this, &device](const FrameEvent&) {
            const std::vector<float> step = device.render(kFramesAStep);
            mix_.insert(mix_.end(), step.begin(), step.end());
        });
    }

    /// How long the recording is.
    Millis heard() const { return kStep * static_cast<double>(mix_.size() / (2 * kFramesAStep)); }

    /// When the game first made a sound.
    Millis firstSound() const {
        const auto first = std::ranges::find_if(mix_, [](float sample) { return sample != 0; });
        return kStep * static_cast<double>((first - mix_.begin()) / (2 * kFramesAStep));
    }

    /// The root mean square of what was heard between the two times.
    double loudness(Millis from, Millis to) const {
        const auto at = [this](Millis time) {
            const auto steps = std::lround(std::clamp(time, Millis{}, heard()) / kStep);
            return mix_.begin() + steps * kFramesAStep * 2;
        };
        double sum = 0;
        for (auto sample = at(from); sample < at(to); ++sample) {
            sum += *sample * *sample;
        }
        return at(to) > at(from) ? std::sqrt(sum / static_cast<double>(at(to) - at(from))) : 0;
    }

    /// Of the last stretch of that length.
    double loudness(Millis last) const { return loudness(heard() - last, heard()); }

    double peak() const {
        return std::ranges::max(mix_, {}, [](float sample) { return std::abs(sample); });
    }

    /// The music started since the last call.
    std::vector<std::string> musicStarted() {
        std::vector<std::string> files;
        for (const auto& entry : driver().journal()) {
            if (entry.call != "play") continue;
            const std::string file = entry.args.value("file", "");
            if (file == kMenuMusic || file == kWorkoutMusic) files.push_back(file);
        }
        return files;
    }

private:
    std::vector<float> mix_;
    Connection rendering_;
};

TEST_F(SoundTrackTest, MusicFadesInAtHomeAndPlaysThroughAWorkoutAndBackWithoutClipping) {
    reachHome();
    wait(2s);
    EXPECT_THAT(musicStarted(), ElementsAre(kMenuMusic));
    // The music is the first sound, and the first tenth of a second of its fade is much softer
    // than the end of it.
    const Millis start = firstSound();
    EXPECT_LT(loudness(start, start + 100ms) * 3, loudness(start + 400ms, start + 500ms));
    EXPECT_GT(loudness(2s), 0.02);

    openClient();
    pickWorkout(game::Workout::run);
    wait(1s);
    EXPECT_THAT(musicStarted(), ElementsAre(kWorkoutMusic));
    EXPECT_GT(loudness(500ms), 0.02);

    Runner(driver(), Skill::good).play();
    leaveResult();
    wait(1s);
    EXPECT_THAT(musicStarted(), ElementsAre(kMenuMusic));
    EXPECT_GT(loudness(1s), 0.01);

    driver().suspend();
    driver().resume();
    wait(1s);
    EXPECT_GT(loudness(1s), 0.01);
    EXPECT_LT(peak(), 1);
}

}  // namespace
}  // namespace support

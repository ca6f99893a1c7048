/*
 * Gives a stereo sound its reverberation. The two channels go through the same steps: echoes of
 * the dry samples are summed into a silent buffer, that buffer is smeared by filters run one after
 * another, and a share of it is added back to the channel.
 */
#include "bake/sound/Room.hpp"

#include <array>

namespace bake::sound {
namespace {

constexpr double kTail = 1500;
constexpr std::array<std::size_t, 6> kEchoDelays{1123, 1213, 1301, 1409, 1499, 1607};
constexpr std::array<std::size_t, 3> kScatterDelays{557, 347, 223};
constexpr float kFeedback = 0.8F;
constexpr float kDamping = 0.35F;
/// Keeps the echoes of silence out of the slow denormal numbers.
constexpr float kFloor = 1e-18F;

/// Adds echoes that grow duller as they fade.
void addEchoes(const Mono& dry, std::size_t delay, Mono& wet) {
    Mono line(delay);
    float dulled = 0;
    // `at` runs round the line and a slot is read before it is overwritten, so a sample returns
    // exactly `delay` frames later: 1123 frames are about 25 ms.
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        wet[i] += line[at];
        dulled = line[at] * (1 - kDamping) + dulled * kDamping;
        line[at] = dry[i] + dulled * kFeedback + kFloor;
    }
}

/// Smears each echo into many without colouring the sound.
void scatter(Mono& wet, std::size_t delay) {
    Mono line(delay);
    for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float fed = wet[i] + 0.5F * line[at] + kFloor;
        wet[i] = line[at] - 0.5F * fed;
        line[at] = fed;
    }
}

void addRoom(Mono& channel, std::size_t extraDelay, double amount) {
    Mono wet(channel.size());
    for (const std::size_t delay : kEchoDelays) {
        addEchoes(channel, delay + extraDelay, wet);
    }
    for (const std::size_t delay : kScatterDelays) {
        scatter(wet, delay + extraDelay);
    }
    const auto gain = static_cast<float>(amount / 4);
    for (std::size_t i = 0; i < channel.size(); ++i) {
        channel[i] += gain * wet[i];
    }
}

}  // namespace

void addRoom(Stereo& sound, double amount) {
    // The silence appended first is where the echoes ring out; without it they would stop with the
    // dry sound.
    sound.resize(sound.size() + framesIn(kTail));
    addRoom(sound.left, 0, amount);
    // Delays 29 frames longer keep the echoes of the two sides from coinciding.
    addRoom(sound.right, 29, amount);
}

}  // namespace bake::sound

/*
 * Measures a sound's peak and loudness and holds them, with a test for clicks, against a recipe.
 * For loudness, each channel is filtered and its squared samples are summed in 10 ms blocks; both
 * channels of a stereo sound add to the same blocks, and a window then slides over them to find
 * the loudest stretch.
 */
#include "bake/sound/Measurement.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/Biquad.hpp"

namespace bake::sound {
namespace {

constexpr double kHighestPeak = -1;
constexpr double kLoudnessTolerance = 2;
constexpr double kHighestEnd = -40;

// The K-weighting of ITU-R BS.1770, at 44.1 kHz.
constexpr Biquad::Tuning kHeadShelf{1.5308412, -2.6509800, 1.1690791, -1.6636551, 0.7125954};
// The first three coefficients add up to 0, so a constant offset adds nothing to the loudness once
// the filter has settled.
constexpr Biquad::Tuning kLowCut{1, -2, 1, -1.9891697, 0.9891990};

/// Adds a channel's weighted power to the sums, one for each 10 ms.
void addPower(const Mono& samples, std::vector<double>& sums) {
    const std::size_t block = framesIn(10);
    // The extra block takes the frames left over at the end. For a second channel of the same
    // length this changes nothing, and the first one's sums are kept.
    sums.resize(samples.size() / block + 1);
    Biquad shelf;
    Biquad lowCut;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = lowCut(shelf(samples[i], kHeadShelf), kLowCut);
        sums[i / block] += weighted * weighted;
    }
}

double loudestWindow(const std::vector<double>& sums) {
    constexpr std::size_t kBlocks = 20;
    double window = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Holds the last 20 blocks: at i = 20, block 20 comes in and block 0 drops out.
        window += sums[i] - (i >= kBlocks ? sums[i - kBlocks] : 0);
        loudest = std::max(loudest, window);
    }
    // Shorter sounds are divided by the full 200 ms too, so a steady 20 ms tick measures 10 dB
    // below the same signal held for 200 ms.
    const auto frames = static_cast<double>(kBlocks * framesIn(10));
    return decibelsOf(std::sqrt(loudest / frames)) - 0.691;
}

/// A seam clicks when its step stands out from those of the millisecond on either side.
bool seamClicks(const Mono& loop) {
    float usual = 0;
    for (std::size_t i = 1; i < std::min(framesIn(1), loop.size()); ++i) {
        const std::size_t back = loop.size() - i;
        usual = std::max(
            {usual, std::abs(loop[i] - loop[i - 1]), std::abs(loop[back] - loop[back - 1])});
    }
    // The floor lets tiny steps pass in quiet loops, where the usual step is close to 0. With a
    // usual step of 0.02 the limit is 0.03.
    return std::abs(loop.front() - loop.back()) > std::max(1.5 * usual, gainOf(kHighestEnd));
}

bool endsClick(const Mono& samples) {
    return decibelsOf(std::max(std::abs(samples.front()), std::abs(samples.back()))) > kHighestEnd;
}

}  // namespace

double peakOf(const Stereo& sound) {
    float peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
    }
    return decibelsOf(peak);
}

double loudnessOf(const Stereo& sound) {
    std::vector<double> sums;
    addPower(sound.left, sums);
    addPower(sound.right, sums);
    return loudestWindow(sums);
}

double loudnessOf(const Mono& samples) {
    std::vector<double> sums;
    addPower(samples, sums);
    return loudestWindow(sums);
}

void checkQuality(const Stereo& sound, const Recipe& recipe) {
    if (const double peak = peakOf(sound); peak > kHighestPeak) {
        throw std::runtime_error(
            fmt::format("it peaks at {:.1f} dBFS: lower its loudness or soften it", peak));
    }
    if (const double loudness = loudnessOf(sound);
        std::abs(loudness - recipe.loudness) > kLoudnessTolerance) {
        throw std::runtime_error(
            fmt::format("its loudness is {:.1f} LUFS, not {}", loudness, recipe.loudness));
    }
    // A loop may be loud at its ends as long as they join smoothly; a sound that plays once must
    // start and stop near silence.
    const auto clicks = recipe.loop ? seamClicks : endsClick;
    if (clicks(sound.left) || clicks(sound.right)) {
        throw std::runtime_error(recipe.loop ? "its seam clicks" : "it clicks at an end");
    }
}

}  // namespace bake::sound

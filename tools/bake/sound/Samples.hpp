/*
 * Holds samples and converts the units of a recipe to theirs: milliseconds to frames, and decibels
 * to factors and back.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
    Mono left;
    Mono right;

    std::size_t size() const { return left.size(); }

    void resize(std::size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }
};

inline std::size_t framesIn(double milliseconds) {
    return static_cast<std::size_t>(std::lround(milliseconds * kSampleRate / 1000));
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// The tiny addend keeps silence finite: a gain of 0 gives -240 dB, not minus infinity.
inline double decibelsOf(double gain) {
    return 20 * std::log10(gain + 1e-12);
}

}  // namespace bake::sound

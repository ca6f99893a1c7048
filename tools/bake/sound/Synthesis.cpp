/*
 * Computes tones, noises and voices sample by sample. The three share a pattern: the position
 * within the sound, from 0 to just below 1, picks the current frequency from a glide and the
 * current level from an envelope. A voice adds a chain of its own, in which a pulse train and
 * noise form the air that passes through moving resonances. Noises and voices draw from the
 * caller's random generator, so their result depends on its state and they advance it.
 */
#include "bake/sound/Synthesis.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "bake/sound/Biquad.hpp"

namespace bake::sound {
namespace {

using std::numbers::pi;

double progress(std::size_t frame, std::size_t frames) {
    return static_cast<double>(frame) / static_cast<double>(frames);
}

// The points of a glide are evenly spaced in time, and between them the frequency moves by equal
// ratios, as pitch is heard: halfway from 200 to 800 is 400. A glide needs at least one point, and
// the `min` lets a single one stand for a constant frequency.
double frequencyAt(const Glide& glide, double part) {
    const double position = part * static_cast<double>(glide.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double from = glide[index];
    const double to = glide[std::min(index + 1, glide.size() - 1)];
    return from * std::pow(to / from, position - std::floor(position));
}

/// The ramps keep their power when a release lies over an attack, as in a loop of steady noise.
double levelAt(const Envelope& envelope, double part) {
    const auto ramp = [](double x) { return std::sin(std::min(x, 1.0) * pi / 2); };
    return ramp(part * envelope.length / envelope.attack) *
           ramp((1 - part) * envelope.length / envelope.release) *
           std::pow(1 - part, envelope.fall);
}

/// From -1 to 1, and the same with every standard library, which the distributions are not.
double whiteNoise(std::minstd_rand& random) {
    return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

/// Moves a value towards a target, most of the way within a time.
void approach(double& value, double target, double milliseconds) {
    // Called once a frame, this closes about 63% of the gap in the given time. The time must be
    // longer than a frame, about 0.023 ms, or the value would overshoot.
    value += (target - value) * 1000 / (milliseconds * kSampleRate);
}

/// The vocal folds: they open slowly and close quickly, never quite regularly.
class Glottis {
public:
    double next(double hertz, std::minstd_rand& random) {
        phase_ += hertz * (1 + jitter_) / kSampleRate;
        // Jitter and strength are redrawn once a cycle, when the phase wraps, so a pulse keeps its
        // shape from start to end.
        if (phase_ >= 1) {
            phase_ -= 1;
            jitter_ = 0.008 * whiteNoise(random);
            strength_ = 1 + 0.06 * whiteNoise(random);
        }
        const double open = phase_ / kOpenPart;
        // This is the slope of the flow t² - t³, which is zero at both ends of the open part. The
        // slope falls to -1 just before closure and then jumps to 0, and that edge gives the buzz
        // its overtones.
        const double flowChange = open < 1 ? 2 * open - 3 * open * open : 0;
        approach(softened_, flowChange * strength_, 0.04);
        return softened_;
    }

private:
    static constexpr double kOpenPart = 0.62;

    double phase_ = 0;
    double jitter_ = 0;
    double strength_ = 1;
    double softened_ = 0;
};

/// The throat and the mouth, which take time to move from one shape to the next.
class VocalTract {
public:
    VocalTract(const std::array<double, 3>& formants, double scale)
        : formants_{formants[0], formants[1], formants[2], 3400, 4400}, scale_(scale) {}

    void moveTowards(const std::array<double, 3>& formants) {
        for (std::size_t i = 0; i < formants.size(); ++i) {
            approach(formants_[i], formants[i], 28);
        }
    }

    /// Open vocal folds damp the resonances, so `openness` widens them.
    double next(double sample, double openness) {
        constexpr std::array kBandwidths{90.0, 110.0, 170.0, 280.0, 380.0};
        for (std::size_t i = 0; i < filters_.size(); ++i) {
            const double bandwidth = kBandwidths[i] * scale_ + 160 * openness;
            // The filters run in series, with coefficients worked out anew for each sample because
            // the formants move. The scale shifts frequencies and widths alike: at 1.5, 3400 Hz
            // becomes 5100.
            sample = filters_[i](sample, Biquad::resonance(formants_[i] * scale_, bandwidth));
        }
        return sample;
    }

private:
    std::array<double, 5> formants_;
    double scale_;
    std::array<Biquad, 5> filters_;
};

/// The sounds of a voice, where each without a shape has that of the next one, or of the last.
std::vector<Voice::Sound> withShapes(std::vector<Voice::Sound> sounds) {
    // Needs at least one sound, as it looks at the next one before testing for the end. A first
    // formant of 0 marks a missing shape.
    const auto borrow = [](auto first, auto last) {
        for (auto sound = first; std::next(sound) != last; ++sound) {
            auto& formants = std::next(sound)->phoneme.formants;
            if (formants[0] == 0) formants = sound->phoneme.formants;
        }
    };
    // The backward pass must come first, so that the following shape is preferred; the forward
    // pass fills what is left at the end. Shapes 0, A, 0, B, 0 become A, A, B, B, 0 and then A, A,
    // B, B, B.
    borrow(sounds.rbegin(), sounds.rend());
    borrow(sounds.begin(), sounds.end());
    return sounds;
}

}  // namespace

Mono synthesise(const Tone& tone) {
    Mono samples(framesIn(tone.envelope.length));
    double angle = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double part = progress(i, samples.size());
        double sum = 0;
        double multiple = 0;
        for (const double strength : tone.harmonics) {
            sum += strength * std::sin(++multiple * angle);
        }
        samples[i] = static_cast<float>(sum * levelAt(tone.envelope, part));
        // Adding up the angle keeps the wave continuous while the pitch glides; computing it from
        // the time and the current frequency would make the phase jump.
        angle += 2 * pi * frequencyAt(tone.pitch, part) / kSampleRate;
    }
    return samples;
}

Mono synthesise(const Noise& noise, std::minstd_rand& random) {
    Mono samples(framesIn(noise.envelope.length));
    Biquad first;
    Biquad second;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double part = progress(i, samples.size());
        const auto band = Biquad::bandPass(frequencyAt(noise.band, part), noise.q);
        // Two passes through the same band make its edges steeper.
        const double sample = second(first(whiteNoise(random), band), band);
        samples[i] = static_cast<float>(sample * levelAt(noise.envelope, part));
    }
    return samples;
}

Mono synthesise(const Voice& voice, std::minstd_rand& random) {
    const auto sounds = withShapes(voice.sounds);
    Envelope envelope{.length = 0, .attack = 15, .release = 70, .fall = 0.3 + voice.breath};
    std::size_t frames = 0;
    for (const Voice::Sound& sound : sounds) {
        envelope.length += sound.length;
        // Summed from the rounded lengths, as the loop below counts them, so `part` ends just
        // short of 1. Five sounds of 1 ms make 5 × 44 = 220 frames, while 5 ms at once would round
        // to 221.
        frames += framesIn(sound.length);
    }

    Mono samples;
    Glottis glottis;
    VocalTract tract(sounds.front().phoneme.formants, voice.formantScale);
    // The pitch starts on its first value to avoid a slide up from zero, while voicing and
    // aspiration start at 0 and fade in. They carry over from sound to sound, which slurs the
    // phonemes together.
    double pitch = voice.pitch.front();
    double voicing = 0;
    double aspiration = 0;
    for (const auto& [phoneme, length] : sounds) {
        for (std::size_t left = framesIn(length); left > 0; --left) {
            const double part = progress(samples.size(), frames);
            const double vibrato = 1 + 0.012 * std::sin(2 * pi * 6 * part * envelope.length / 1000);
            approach(pitch, frequencyAt(voice.pitch, part) * vibrato, 15);
            // Breath moves strength from the buzz to the hiss: a phoneme with voicing 1 and breath
            // 0.3 aims at 0.7 of buzz and adds 0.3 of aspiration.
            approach(voicing, phoneme.voicing * (1 - voice.breath), 12);
            approach(aspiration, phoneme.aspiration + phoneme.voicing * voice.breath, 15);
            tract.moveTowards(phoneme.formants);
            const double air =
                voicing * glottis.next(pitch, random) + 0.16 * aspiration * whiteNoise(random);
            const double sample = tract.next(air, aspiration);
            samples.push_back(static_cast<float>(sample * levelAt(envelope, part)));
        }
    }
    return samples;
}

}  // namespace bake::sound

/*
 * Builds easings as closures that own copies of what they were made from. The combining ones
 * change the time, start or change they receive and pass the result to an inner easing, so they
 * can be nested. `Piece`, which serves both chop functions, relies on an easing's value being the
 * start plus the change times a factor of time alone.
 */
#include "qvlibrary/motion/QVEasing.hpp"

#include <cmath>
#include <optional>

namespace qv::QVEasing {
namespace {

// Rounding down also brings negative times into the run. With a duration of 1000, 1300 gives 300,
// -200 gives 800, and 1000 itself gives 0.
double wrapped(double time, double duration) {
    return time - std::floor(time / duration) * duration;
}

/// The coefficients of the curve's polynomial: each is a binomial times a forward difference.
std::vector<double> powerForm(std::vector<double> differences) {
    std::vector<double> coefficients;
    double binomial = 1;
    // Controls {0, 0, 1, 1} have the leading differences 0, 0, 1, -2 and the binomials 1, 3, 3, 1,
    // so the coefficients are 0, 0, 3, -2: the curve 3t² - 2t³. An empty list gives no
    // coefficients, and the easing then stays at its start.
    while (!differences.empty()) {
        coefficients.push_back(binomial * differences.front());
        for (std::size_t i = 0; i + 1 < differences.size(); ++i) {
            differences[i] = differences[i + 1] - differences[i];
        }
        differences.pop_back();
        binomial *= static_cast<double>(differences.size()) / coefficients.size();
    }
    return coefficients;
}

/// A piece of an easing, with the start and change that stretch it over the wanted ones.
struct Piece {
    Piece(const Easing& ease, double startFrac, double endFrac, double duration, double wantedStart,
          double wantedChange)
        : startTime(startFrac * duration), speed(endFrac - startFrac) {
        const double first = ease(startTime, duration, wantedStart, wantedChange);
        const double last = ease(endFrac * duration, duration, wantedStart, wantedChange);
        // Equal ends leave nothing to stretch, and the division below would be by zero. This also
        // covers a wanted change of 0.
        if (first == last) {
            flatValue = first;
            return;
        }
        // For the second half of a quadratic ease-in from 0 to 100, `first` is 25 and `last` is
        // 100. The stretch is 4/3, the start -33.3 and the change 133.3, so the piece itself runs
        // from 0 to 100.
        const double stretch = wantedChange / (last - first);
        start = wantedStart + stretch * (wantedStart - first);
        change = stretch * wantedChange;
    }

    double at(const Easing& ease, double time, double duration) const {
        return flatValue ? *flatValue : ease(speed * time + startTime, duration, start, change);
    }

    double startTime;
    double speed;
    double start = 0;
    double change = 0;
    std::optional<double> flatValue;
};

}  // namespace

double constantFrom(double, double, double start, double) {
    return start;
}

Easing constant(double value) {
    return [value](double, double, double, double) { return value; };
}

Easing bezier1D(const std::vector<double>& controls) {
    // The coefficients are worked out once, when the easing is made; a call only sums the
    // polynomial.
    return [coefficients = powerForm(controls)](double time, double duration, double start,
                                                double change) {
        double value = start;
        double power = 1;
        for (const double coefficient : coefficients) {
            value += power * coefficient * change;
            power *= time / duration;
        }
        return value;
    };
}

Easing loopEasing(Easing ease) {
    return zigZagEasings(ease, ease);
}

Easing phaseEasing(Easing ease, double phase) {
    return [=](double time, double duration, double start, double change) {
        // With a phase of 250 in a run of 1000, the inner time goes from 250 up to 1000, drops to
        // 0 and ends at 250 again.
        return ease(wrapped(time + phase, duration), duration, start, change);
    };
}

Easing phaseFracEasing(Easing ease, double phaseFrac) {
    return [=](double time, double duration, double start, double change) {
        return ease(wrapped(time + phaseFrac * duration, duration), duration, start, change);
    };
}

Easing reverseEasing(Easing ease) {
    return [=](double time, double duration, double start, double change) {
        return ease(duration - time, duration, start, change);
    };
}

Easing mirrorEasing(Easing ease) {
    return [=](double time, double duration, double start, double change) {
        return ease(time, duration, start + change, -change);
    };
}

Easing chopEasing(Easing ease, double startFrac, double endFrac) {
    return [=](double time, double duration, double start, double change) {
        return Piece(ease, startFrac, endFrac, duration, start, change).at(ease, time, duration);
    };
}

std::function<double(double, double)> chopEasing1D(Easing ease, double startFrac, double endFrac,
                                                   double duration, double start, double change) {
    // The piece's start time is fixed in units of this duration, so later calls must pass the same
    // one as `runDuration`.
    const Piece piece(ease, startFrac, endFrac, duration, start, change);
    return [=](double time, double runDuration) { return piece.at(ease, time, runDuration); };
}

Easing zigZagEasings(Easing first, Easing second) {
    return [=](double time, double duration, double start, double change) {
        if (time <= duration / 2) return first(2 * time, duration, start, change);
        // At 750 of 1000 the second easing is asked for its time 500, and at the end for its time
        // 0.
        return second(2 * (duration - time), duration, start, change);
    };
}

Easing concatEasingsFrac(Easing first, Easing second, double fraction) {
    return [=](double time, double duration, double start, double change) {
        const double past = time - fraction * duration;
        // With a fraction of 0.25 and a duration of 1000, time 100 is 150 short of the switch, and
        // the first easing gets 1000 - 600 = 400. A fraction of 0 skips the first easing and its
        // division.
        if (past <= 0 && fraction > 0) {
            return first(duration + past / fraction, duration, start, change);
        }
        return second(past / (1 - fraction), duration, start, change);
    };
}

}  // namespace qv::QVEasing

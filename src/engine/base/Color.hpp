/*
 * A plain colour value with constexpr conversions and arithmetic; nothing limits components to
 * their range until `clamped` is called.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Components from 0 to 1, not premultiplied. White unless said otherwise.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From components of 0 to 255.
    static constexpr Color bytes(double red, double green, double blue, double alpha = 255) {
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        // 0xFF8000 splits into 255, 128 and 0, which gives 1, about 0.502 and 0, with an alpha of
        // 1.
        return bytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }

    static constexpr Color grey(double level, double alpha = 1) {
        return {level, level, level, alpha};
    }

    // The other components stay as they are, since they are not premultiplied.
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    constexpr Color clamped() const {
        return {std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0), std::clamp(b, 0.0, 1.0),
                std::clamp(a, 0.0, 1.0)};
    }

    // Multiplies component by component, alpha included, so white leaves a colour unchanged and
    // two alphas of 0.5 give 0.25.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }

    bool operator==(const Color&) const = default;
};

}  // namespace engine

#pragma once

namespace engine {

enum class BlendMode { normal, add };

/// A change of an object's colours as it is drawn.
struct Filter {
    enum class Kind { sepia, desaturate };

    Kind kind = Kind::desaturate;
    double intensity = 1;  ///< From 0, which leaves the colours as they are, to 1.

    static constexpr Filter sepia(double intensity = 1) { return {Kind::sepia, intensity}; }
    static constexpr Filter desaturate(double intensity = 1) {
        return {Kind::desaturate, intensity};
    }

    bool operator==(const Filter&) const = default;
};

/// What a texture shows beyond its edge.
enum class Wrap { repeat, mirroredRepeat, clampToEdge };

}  // namespace engine

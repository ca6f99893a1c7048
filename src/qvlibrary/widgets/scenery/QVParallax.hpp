#pragma once

#include "qvlibrary/style/Style.hpp"
#include "qvlibrary/widgets/scenery/QVGridController.hpp"

namespace qv {

/// The share of a displacement that a layer follows: one number, or `{x, y}`.
struct VelocityFactor {
    VelocityFactor(double both = 1) : x(both), y(both) {}
    VelocityFactor(double across, double down) : x(across), y(down) {}

    double x;
    double y;
};

struct ParallaxLayer {
    GridParams grid;
    double layerXOffset = 0;
    double layerYOffset = 0;
    VelocityFactor velocityFactor;
    int zIndex = 1;  ///< Among the layers before it, from 1 at the bottom. At 1, the first of the
                     ///< list ends on top.
};

struct ParallaxStyle {
    static constexpr std::string_view kCategory = "parallax";

    std::vector<ParallaxLayer> layers;
    double velocity = 1;  ///< Of self-scrolling, in content units a frame.
    Vec2 orientation{-1, 0};
};

/// Endless layers of scenery, each of which follows its own share of every move.
class QVParallax : public Group {
public:
    struct Layer {
        std::unique_ptr<QVGridController> controller;
        VelocityFactor velocityFactor;
    };

    explicit QVParallax(const ParallaxStyle& params);

    double velocity;
    Vec2 orientation;

    const std::vector<Layer>& layers() const { return layers_; }

    /// Moves the layers; the parallax stays where it is.
    void move(double dx, double dy);

    /// Moves the parallax, and on the screen each layer by its share of that. To move everything
    /// alike, use `setX` and `setY`.
    void setPosition(double x, double y);
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }

    /// Empties the layers and buffers that point of each, for the next move to show.
    void loadPosition(double x, double y);

    /// Self-scrolling, which is off at first.
    void start();
    void stop() { frames_.disconnect(); }

private:
    static void shift(const Layer& layer, Vec2 by);

    std::vector<Layer> layers_;
    Connection frames_;
};

struct ParallaxParams {
    Style<ParallaxStyle> style = 1;
    StyleSheetSource styleSheet;
};

inline namespace QVStyle {

Ref<QVParallax> newParallax(const ParallaxParams& params = {});

}  // namespace QVStyle
}  // namespace qv

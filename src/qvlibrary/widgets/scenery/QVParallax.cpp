/*
 * Stacks grids as child groups and scrolls them at different rates: `move`, `setPosition` and the
 * frame listener all end in `shift`, which translates a layer's group and updates its grid at once
 * to fill the cells that come into view.
 */
#include "qvlibrary/widgets/scenery/QVParallax.hpp"

#include "engine/time/Frames.hpp"

namespace qv {

QVParallax::QVParallax(const ParallaxStyle& params)
    : velocity(params.velocity), orientation(params.orientation) {
    for (const ParallaxLayer& layer : params.layers) {
        const auto group = make<StageGroup>();
        insert(layer.zIndex - 1, group);
        layers_.push_back(
            {QVGridController::newGridController(*group, layer.grid), layer.velocityFactor});
        shift(layers_.back(), {layer.layerXOffset, layer.layerYOffset});
    }
}

void QVParallax::shift(const Layer& layer, Vec2 by) {
    if (const auto group = layer.controller->group()) group->translate(by.x, by.y);
    layer.controller->update();
}

void QVParallax::move(double dx, double dy) {
    for (const Layer& layer : layers_) {
        shift(layer, {dx * layer.velocityFactor.x, dy * layer.velocityFactor.y});
    }
}

void QVParallax::setPosition(double x, double y) {
    const Vec2 moved = Vec2{x, y} - position();
    Group::setPosition(x, y);
    for (const Layer& layer : layers_) {
        const Vec2 share{moved.x * layer.velocityFactor.x, moved.y * layer.velocityFactor.y};
        // As a child, the layer has already moved the whole way, so it is set back to its share:
        // for a move of 10 and a factor of 0.25, 2.5 - 10 = -7.5 leaves it 2.5 further on.
        shift(layer, share - moved);
    }
}

void QVParallax::loadPosition(double x, double y) {
    for (const Layer& layer : layers_) {
        // Must come first: removing the items frees their cells, and `loadCoordinate` skips
        // occupied ones.
        layer.controller->finish();
        layer.controller->loadCoordinate(x, y);
    }
}

void QVParallax::start() {
    frames_ = require<Frames>().enterFrame.listen(
        [this](const FrameEvent&) { move(velocity * orientation.x, velocity * orientation.y); });
}

Ref<QVParallax> QVStyle::newParallax(const ParallaxParams& params) {
    return make<QVParallax>(*getStyle(params.style, params.styleSheet, "newParallax"));
}

}  // namespace qv

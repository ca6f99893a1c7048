#include "engine/display/Texture.hpp"

#include "engine/time/Frames.hpp"

namespace engine {

Pixels Texture::load() const {
    try {
        return source_();
    } catch (...) {
        // The tree is being walked, so whoever listens for errors has to wait for the next step.
        require<Frames>().post(
            [error = std::current_exception()] { std::rethrow_exception(error); });
        return Pixels({1, 1});
    }
}

Color Texture::sample(Vec2 uv) const {
    if (!sampled_) {
        sampled_ = load();
        if (sampled_->alpha == Alpha::premultiplied) sampled_->unpremultiply();
    }
    const auto index = [](double fraction, int count) {
        return static_cast<int>(std::clamp(fraction * count, 0.0, count - 1.0));
    };
    return sampled_->color(index(uv.x, sampled_->size.width), index(uv.y, sampled_->size.height));
}

}  // namespace engine

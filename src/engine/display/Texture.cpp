#include "engine/display/Texture.hpp"

#include "engine/base/Guarded.hpp"

namespace engine {

Pixels Texture::load() const {
    Pixels pixels({1, 1});
    guarded([&] { pixels = source_(); });
    return pixels;
}

Color Texture::sample(Vec2 uv) const {
    if (!sampled_) sampled_ = load();
    const auto index = [](double fraction, int count) {
        return static_cast<int>(std::clamp(fraction * count, 0.0, count - 1.0));
    };
    return sampled_->color(index(uv.x, sampled_->size.width), index(uv.y, sampled_->size.height));
}

}  // namespace engine

#pragma once

#include "engine/time/Tweens.hpp"
#include "qvlibrary/motion/color/ColorChannels.hpp"

namespace qv {

/// A colour, white at first, whose channels are set or tweened one at a time. Each change repaints
/// the target, which is held weakly.
class ColorProxy {
public:
    enum class Channel { red, green, blue, alpha };

    ColorProxy() = default;
    explicit ColorProxy(DisplayObject& target) : target_(target.ref()) {}

    const ColorChannels& color() const { return *color_; }
    void setColor(const ColorChannels& color);

    /// Only the alpha can be absent.
    std::optional<double> get(Channel channel) const;
    void set(Channel channel, double value);

    /// For a tween of one channel to a value, which may outlast the proxy.
    TweenTrack track(Channel channel, double value);

private:
    std::weak_ptr<DisplayObject> target_;

    /// Shared with every copy of the proxy.
    Ref<ColorChannels> color_ = std::make_shared<ColorChannels>(ColorChannels::of({}));
};

}  // namespace qv

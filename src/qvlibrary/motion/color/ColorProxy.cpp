#include "qvlibrary/motion/color/ColorProxy.hpp"

namespace qv {

void ColorProxy::setColor(const ColorChannels& color) {
    *color_ = color;
    color_->paint(target_);
}

std::optional<double> ColorProxy::get(Channel channel) const {
    switch (channel) {
        case Channel::red: return color_->r;
        case Channel::green: return color_->g;
        case Channel::blue: return color_->b;
        case Channel::alpha: break;
    }
    return color_->a;
}

void ColorProxy::set(Channel channel, double value) {
    switch (channel) {
        case Channel::red: color_->r = value; break;
        case Channel::green: color_->g = value; break;
        case Channel::blue: color_->b = value; break;
        case Channel::alpha: color_->a = value; break;
    }
    color_->paint(target_);
}

TweenTrack ColorProxy::track(Channel channel, double value) {
    return {.get = [proxy = *this, channel] { return proxy.get(channel).value_or(1); },
            .set = [proxy = *this, channel](double now) mutable { proxy.set(channel, now); },
            .value = value};
}

}  // namespace qv

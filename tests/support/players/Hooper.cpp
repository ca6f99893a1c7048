/*
 * Taps at intervals that grow while the hoop is above the band and shrink while it is below.
 */
#include "support/players/Hooper.hpp"

namespace support {

using namespace engine;

namespace {

constexpr double kLevelPeriod = 245;  ///< Milliseconds between taps that keep the hoop's height.

}  // namespace

double Hooper::bandMiddle() const {
    const auto offCenter = [](const Bounds& rect) { return std::abs(rect.center().y - 240); };
    auto rects = findAll("rect");
    // Taller rectangles are not the band; of the rest, the one nearest to y 240 is.
    std::erase_if(rects, [](const Bounds& rect) { return rect.height() > 100; });
    return std::ranges::min(rects, {}, offCenter).center().y;
}

void Hooper::act() {
    if (tired() || elapsed() < nextTap_) return;
    const double above = bandMiddle() - findAll("hula_hoop").at(0).center().y;
    // Ten points too high gives 245 + 60 = 305 ms to the next tap, ten too low 185, before jitter.
    nextTap_ = elapsed() + Millis{std::clamp(kLevelPeriod + 6 * above + jitter(30), 140.0, 360.0)};
    sway(find("bt_press_notpressed").value().center());
}

}  // namespace support

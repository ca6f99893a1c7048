/*
 * Builds a loading bar with a green zone layered into its background, and turns places on the
 * screen into values from 0 to 100. The zone is moved from outside as a plain rectangle, and its
 * edges are worked out afresh at each call of zone(), so they hold in the middle of a tween too.
 */
#include "game/minigames/pace/PaceBar.hpp"

#include "game/config/Constants.hpp"
#include "game/ui/Colors.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

constexpr double kFull = 100;

// Shares of the bar's width, with the marker at 0.
constexpr double kHalfTrack = 0.465;
constexpr double kZoneWidth = 0.94;

}  // namespace

PaceBar::PaceBar(const SpriteSheet& sheet, double zoneHeight) {
    const auto layers = make<Group>();
    layers->put(newImage(sheet.frame("bar_base")));
    const auto maskGroup = layers->add<Group>();
    maskGroup->setMask(
        loadScaledMask(std::string(minigameGeneralResourcesFolder) + "bar_mask.png"));
    // Comes after the masked group, so that the foreground is drawn over the zone.
    layers->put(newImage(sheet.frame("bar_foreground")));

    bar_ = add<QVLoadingBar>(
        QVLoadingBar::Params{.maxValue = kFull,
                             .x = centerX(),
                             .y = screenTop() + 0.18 * screenHeight(),
                             // NOLINTNEXTLINE(performance-no-automatic-move): built more than once
                             .backgroundImage = ImageStyle{.builder = [layers] { return layers; }},
                             .fillImages = {{.image = sheet.frame("slider")}},
                             .fillInsetLeft = 110,
                             .fillInsetTop = -15,
                             .fillInsetRight = 145,
                             .fillInsetBottom = 15});

    const Size size = bar_->size();
    xMin_ = bar_->x() - kHalfTrack * size.width;
    xMax_ = bar_->x() + kHalfTrack * size.width;
    // The zone can be added only now, because its size is a share of the finished bar's.
    greenArea_ = maskGroup->add<Rect>(0, 0, kZoneWidth * size.width, zoneHeight * size.height);
    greenArea_->setFillColor(Colors::LightGreen);
}

void PaceBar::setValue(double value) {
    bar_->setValue(std::clamp(value, 0.0, kFull));
}

Interval PaceBar::zone() const {
    const auto valueAt = [this](double x) {
        // With a bar 1000 wide the track reaches 465 to each side and the first zone 470, so its
        // edges read -0.54 and 100.54.
        return std::round(kFull * (x - xMin_) / (xMax_ - xMin_) * 100) / 100;
    };
    const Bounds area = greenArea_->contentBounds();
    return {valueAt(area.xMin), valueAt(area.xMax)};
}

}  // namespace game

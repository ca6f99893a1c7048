/*
 * Shows a level number over a gauge of the progress to the next level, taking from
 * PlayerLevelManager whatever the caller leaves out. The constructor fills in both once; after
 * that they change only through the setters.
 */
#include "game/ui/ExperienceBar.hpp"

#include <fmt/format.h>

#include "game/config/GameObjectNotifications.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/ui/Gauge.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/TopBar.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {

ExperienceBar::ExperienceBar() : ExperienceBar(Params{}) {}

ExperienceBar::ExperienceBar(const Params& params) : QVGameObject(GameObjectNotifications) {
    const auto& levels = require<PlayerLevelManager>();
    // With a maximum of 1, the value is itself the share: 0.25 fills a quarter.
    bar_ = put(newGauge(params.initialValue.value_or(levels.getLevelProgress()), 1, -32));
    put(newImage(general::image::starIcon));
    levelText_ = put(newText({.style = general::text::ExperienceBar}), 10, -2);
    setLevel(params.level);
    // Comes last, so that at the top level it overrides an initialValue from the caller.
    if (levels.isMaxed()) setPercent(1);
}

void ExperienceBar::setPercent(double share, bool animated, Action onComplete) {
    bar_->setPercent(share, animated, std::move(onComplete));
}

void ExperienceBar::setValue(double value, bool animated, Action onComplete) {
    bar_->setValue(value, animated, std::move(onComplete));
}

void ExperienceBar::setLevel(std::optional<int> level) {
    // Called without a level, this reads the current one afresh.
    const int shown = level.value_or(require<PlayerLevelManager>().getLevel());
    levelText_->setText(fmt::format("Level {}", shown));
}

void ExperienceBar::placeInTopBar() {
    // Taking off the rim's offset of 10 brings the rim's middle, not the object's origin, to the
    // middle of the top bar.
    setPosition(topBar::middle().x - kRimMiddle, topBar::middle().y);
}

}  // namespace game

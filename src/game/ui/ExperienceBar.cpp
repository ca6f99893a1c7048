#include "game/ui/ExperienceBar.hpp"

#include <fmt/format.h>

#include "game/config/GameObjectNotifications.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/TopBar.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

namespace game {

ExperienceBar::ExperienceBar() : ExperienceBar(Params{}) {}

ExperienceBar::ExperienceBar(const Params& params) : QVGameObject(GameObjectNotifications) {
    const auto& levels = require<PlayerLevelManager>();
    bar_ = add<QVLoadingBar>(QVLoadingBar::Params{
        .initialValue = params.initialValue.value_or(levels.getLevelProgress()),
        .maxValue = 1,
        .x = 0,
        .y = 0,
        .backgroundImage = general::sheet.frame("bar_background"),
        .fillImages = {{general::sheet.frame("bar_fill"), 1, kLoadingBarAnimationScale}},
        .foregroundImage = general::sheet.frame("bar_foreground"),
        .maxXScale = 3.82,
        .fillAnchorX = 0,
        .fillOffsetX = -32,
        .fillOffsetY = 1,
        .speed = 0.05});
    put(newImage(general::image::starIcon), -42, -1);
    levelText_ = put(newText({.style = general::text::ExperienceBar}), 10, -2);
    setLevel(params.level);
    if (levels.isMaxed()) setPercent(1);
}

void ExperienceBar::setPercent(double share, bool animated, Action onComplete) {
    bar_->setPercent(share, animated, std::move(onComplete));
}

void ExperienceBar::setValue(double value, bool animated, Action onComplete) {
    bar_->setValue(value, animated, std::move(onComplete));
}

void ExperienceBar::setLevel(std::optional<int> level) {
    const int shown = level.value_or(require<PlayerLevelManager>().getLevel());
    levelText_->setText(fmt::format("Level {}", shown));
}

void ExperienceBar::placeInTopBar() {
    setPosition(topBar::middle());
}

}  // namespace game

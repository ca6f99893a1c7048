#pragma once

#include <optional>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
class QVLoadingBar;
class TextObject;
}  // namespace qv

namespace game {

/// The trainer's level, over a bar filled with the share of the way to the next. It is 116 by 34,
/// centred on its position.
class ExperienceBar : public Group, public QVGameObject {
public:
    /// How far right of its centre the bar's rim has its middle, and its left end.
    static constexpr double kRimMiddle = 10;
    static constexpr double kRimLeft = -36;

    /// What is absent is the trainer's present state. At the top level the bar is always full.
    struct Params {
        std::optional<double> initialValue;
        std::optional<int> level;
    };

    ExperienceBar();
    explicit ExperienceBar(const Params& params);

    /// From 0 to 1. A running fill goes on whether or not the bar is paused or stopped.
    void setPercent(double share, bool animated = false, Action onComplete = {});
    void setValue(double value, bool animated = false, Action onComplete = {});

    void setLevel(std::optional<int> level = {});

    /// Puts it where every screen shows it: in the top bar, left of the coins.
    void placeInTopBar();

private:
    Ref<QVLoadingBar> bar_;
    Ref<TextObject> levelText_;
};

}  // namespace game

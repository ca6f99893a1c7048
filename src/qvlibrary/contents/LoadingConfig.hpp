#pragma once

#include <optional>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// How the loading content looks, and how long it stays.
struct LoadingConfig {
    /// What it builds starts and stops with the loading content if it is a game object.
    using Builder = std::function<Ref<DisplayObject>()>;

    std::optional<Millis> loadingTime = 5000ms;  ///< With none it never closes itself.
    Action callback;                             ///< After it has closed itself.

    bool disableBackground = false;
    Builder customBackgroundBuilder;  ///< In place of the launch image.
    Builder extraContentBuilder;      ///< Over the background.
    Builder loadingBuilder;           ///< In place of the loading sprite.
    std::optional<double> loadingX;
    std::optional<double> loadingY;

    /// The extra content and the indicator wait for `loadExtraContent`.
    bool dontLoadExtraContent = false;
};

}  // namespace qv

#pragma once

#include "qvlibrary/contents/scenes/SceneManager.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace qv {

struct LoadingScreenParams {
    std::optional<double> barX;  ///< The bar's centre; 100 below the screen's when absent.
    std::optional<double> barY;
    Millis loadTime = 5000ms;
    std::string textFont;               ///< The system font when empty.
    Json sceneParams = Json::object();  ///< For the target scene.
};

/// The older loading screen, for games that use the scene manager: the launch image with a bar
/// that fills. A second one replaces the one that shows.
class QVLoadingScreen {
public:
    /// Goes to the scene when the bar is full; anywhere but on a phone or a tablet, at once.
    void gotoSceneWithLoading(const std::string& targetScene,
                              const LoadingScreenParams& params = {});

    /// It stays, with its bar full, until it is hidden.
    void showLoadingScreen(const LoadingScreenParams& params = {}) { show(params, {}); }

    void hideLoadingScreen();

private:
    void show(const LoadingScreenParams& params, Action onFull);

    SceneManager& scenes_ = require<SceneManager>();
    Ref<Group> loadingGroup_;
    TransitionControls tweens_;
};

}  // namespace qv

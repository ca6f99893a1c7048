/*
 * Shows the launch image with a bar that fills over a set time, and can go to a scene at its end.
 * The bar follows the clock, not the progress of loading. One group and one set of tweens are
 * kept, so showing a screen first clears the previous one.
 */
#include "qvlibrary/contents/scenes/QVLoadingScreen.hpp"

#include "engine/display/Shapes.hpp"
#include "qvlibrary/contents/loading/LaunchImage.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {
namespace {

constexpr auto kTip = "Loading...";
constexpr double kBarDrop = 100;
constexpr Size kTrack{200, 15};
constexpr double kCornerRadius = 8;
constexpr double kLightGrey = 0.86;

Ref<RoundedRect> addSlab(Group& bar, double x, Size size, double grey) {
    auto slab = bar.add<RoundedRect>(x, 0, size.width, size.height, kCornerRadius);
    slab->setFillColor(Color::grey(grey));
    return slab;
}

}  // namespace

void QVLoadingScreen::gotoSceneWithLoading(const std::string& targetScene,
                                           const LoadingScreenParams& params) {
    if (!platform().ios && !platform().android && !platform().winphone) {
        return scenes_.gotoScene(targetScene, params.sceneParams);
    }
    // The parameters are copied into the action, because the caller's reference may be gone when
    // the bar is full, by default five seconds later.
    show(params, [this, targetScene, sceneParams = params.sceneParams] {
        hideLoadingScreen();
        scenes_.gotoScene(targetScene, sceneParams);
    });
    // Loads the module while the bar runs, so that the later change of scene finds it ready.
    scenes_.loadScene(targetScene);
}

void QVLoadingScreen::hideLoadingScreen() {
    tweens_.cancelAllTransitions();
    removeAndReset(loadingGroup_);
}

void QVLoadingScreen::show(const LoadingScreenParams& params, Action onFull) {
    hideLoadingScreen();
    loadingGroup_ = make<Group>();
    if (const auto image = newLaunchImage(LaunchImageChoice::legacy)) loadingGroup_->insert(image);

    const auto bar = loadingGroup_->put(make<Group>(), params.barX.value_or(centerX()),
                                        params.barY.value_or(centerY() + kBarDrop));
    // The larger slab shows as a rim around the track: 2 at each end, and 2.5 above and below.
    addSlab(*bar, 0, {204, 20}, kLightGrey);
    addSlab(*bar, 0, kTrack, 1);
    const auto fill = addSlab(*bar, -98, {10, kTrack.height}, kLightGrey);
    bar->insert(
        newText({.style = TextStyle{params.textFont, 11, Color::grey(0.29)}, .label = kTip}));

    bar->setAlpha(0);
    tweens_.transitionTo(bar, {.alpha = 1, .time = 250ms});
    // A slab is placed by its centre, so x has to move along with the width. At the end it is 200
    // wide at 0, exactly over the track.
    tweens_.transitionTo(
        fill,
        {.x = 0, .width = kTrack.width, .time = params.loadTime, .onComplete = std::move(onFull)});
}

}  // namespace qv

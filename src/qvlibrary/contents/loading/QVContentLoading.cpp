/*
 * Covers the screen during a load: it blocks touch beneath, then adds a background, extra content
 * and an indicator, each above the one before. With a loading time it closes itself when that has
 * passed and then calls the callback; without one it waits to be closed from outside. The builders
 * of extra content and indicator are taken out of the configuration when used, so neither runs
 * twice.
 */
#include "qvlibrary/contents/loading/QVContentLoading.hpp"

#include "engine/display/Sprite.hpp"
#include "qvlibrary/contents/loading/LaunchImage.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"

namespace qv {
namespace {

constexpr auto kPath = "qvlibrary.QVContents.QVContentLoading.QVContentLoading";
constexpr auto kSheetImage = "qvlibrary/QVAssets/QVContentLoading/QVContentLoading-sheet.png";
constexpr auto kSheetInfo = "qvlibrary.QVAssets.QVContentLoading.QVContentLoading-sheet";
constexpr double kIndicatorDrop = 100;

// The last frame is listed twice, so it fills two of the five steps of a loop.
SpriteSequence loopOf(const SheetInfo& sheet) {
    return {.name = "loop",
            .frames = frameIndexesFromImageSheetByName(
                sheet, {"loading1", "loading2", "loading3", "loading4", "loading4"}),
            .time = 700ms};
}

class LoadingSprite : public Sprite, public QVGameObject {
public:
    explicit LoadingSprite(const Ref<const ImageSheet>& sheet)
        : Sprite(sheet, {loopOf(*sheet->info())}) {}

private:
    void onStart() override { play(); }
};

Ref<DisplayObject> newLoadingSprite() {
    return make<LoadingSprite>(newImageSheet(kSheetImage, kSheetInfo));
}

}  // namespace

ContentConfig QVContentLoading::with(LoadingConfig config) {
    return {kPath, contentOf<QVContentLoading>(std::move(config)).build};
}

QVContentLoading::QVContentLoading(QVContentStack& stack, LoadingConfig config)
    : QVContent(stack), config_(std::move(config)) {
    // A missing builder means the default sprite. To show no indicator, a builder must return
    // null.
    if (!config_.loadingBuilder) config_.loadingBuilder = newLoadingSprite;
    // Must come before the children, since only those inserted after the lock can still take
    // touches.
    lockScreenBeneath();
    if (!config_.disableBackground) addBackground();
    if (!config_.dontLoadExtraContent) loadExtraContent();
}

void QVContentLoading::loadExtraContent() {
    addExtraContent();
    addIndicator();
}

Task QVContentLoading::loadExtraContentWithYield() {
    // Keeps the content alive across the suspension, as it may be popped before the indicator is
    // added.
    const auto self = refTo(*this);
    addExtraContent();
    co_await QVNonPreemptionManager::checkPreemption();
    addIndicator();
}

void QVContentLoading::finish() {
    deactivate();
    popOrStopSelf();
}

void QVContentLoading::onStart() {
    if (!config_.loadingTime) return;
    startTimer(*config_.loadingTime, [this] {
        // Closing comes first, so a content pushed by the callback does not land above this one.
        finish();
        callIfSet(config_.callback);
    });
}

void QVContentLoading::addBackground() {
    const auto& custom = config_.customBackgroundBuilder;
    // A custom builder that returns null leaves no background; the launch image is not tried then.
    const Ref<DisplayObject> background = custom ? custom() : newLaunchImage();
    if (background) background->setPosition(centerX(), centerY());
    adopt(background);
}

void QVContentLoading::addExtraContent() {
    // Unlike background and indicator, extra content keeps the position its builder gave it.
    if (const auto build = std::exchange(config_.extraContentBuilder, {})) adopt(build());
}

void QVContentLoading::addIndicator() {
    const auto build = std::exchange(config_.loadingBuilder, {});
    const auto indicator = build ? build() : nullptr;
    if (!indicator) return;
    indicator->setPosition(config_.loadingX.value_or(centerX()),
                           config_.loadingY.value_or(centerY() + kIndicatorDrop));
    adopt(indicator);
}

void QVContentLoading::adopt(const Ref<DisplayObject>& object) {
    if (!object) return;
    insert(object);
    // A plain display object is only shown, while one that is also a game object, like
    // LoadingSprite, is joined to this content as well.
    if (auto* child = dynamic_cast<QVGameObject*>(object.get())) gameObject_insert(*child);
}

}  // namespace qv

/*
 * Builds the popup that asks for an update, and registers a function that opens it on a new stack.
 * Title, style and the permission to close come from the parameters, or else from the shared
 * configuration. The Later button and the back key end in finish, and the Update button does so
 * only when closing is allowed. Once the frame has closed, the stack is removed if that was asked
 * for, and the callback runs last.
 */
#include "qvlibrary/contents/blockedversion/QVContentBlockedVersion.hpp"

#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVStoreRedirector.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace qv {
namespace {

constexpr double kTitleWidth = 240;
constexpr Millis kToFrontPeriod = 150ms;

// Used both for registering the screen and for the path of the pushed content, so the two stay
// equal.
std::string modulePath() {
    return configQV().libPath + kBlockedVersionPath;
}

const QVContentBlockedVersionConfig& data() {
    return require<QVContentBlockedVersionConfig>();
}

// Gives a reference into the parameters or the configuration, not a copy, so the parameters must
// outlive its use.
const QVContentBlockedVersionStylesheet& stylesheetOf(
    const QVContentBlockedVersion::Params& params) {
    return params.stylesheet ? *params.stylesheet : data().stylesheet;
}

}  // namespace

ContentConfig QVContentBlockedVersion::with(Params params) {
    // contentOf gives no path, so only its builder is taken and the path is set beside it.
    return {modulePath(), contentOf<QVContentBlockedVersion>(std::move(params)).build};
}

// The base class is initialised first and reads the style from params while that is still whole.
// After the move into params_, everything else reads params_, and canClose_ relies on being
// declared after it.
QVContentBlockedVersion::QVContentBlockedVersion(QVContentStack& stack, Params params)
    : QVPopupFrame(stack, stylesheetOf(params).frame, BackKeyWhileOpening::answered),
      params_(std::move(params)),
      canClose_(params_.canClose.value_or(data().canClose)) {
    const auto& styles = stylesheetOf(params_);
    boxGroup().insert(newImage(styles.boxImage));
    boxGroup().insert(newText({.style = styles.title,
                               .label = params_.title.value_or(data().title),
                               .x = styles.titlePosition.x,
                               .y = styles.titlePosition.y,
                               .width = kTitleWidth,
                               .align = TextAlign::center}));
    if (canClose_) {
        addButton(styles.later, "Later", styles.laterPosition, styles.laterScale,
                  [this] { later(); });
    }
    addButton(styles.confirm, "Update", styles.confirmPosition, styles.confirmScale,
              [this] { update(); });
}

void QVContentBlockedVersion::finish(BlockedVersionChoice pressed) {
    QVPopupFrame::finish([this, pressed] {
        // The popup is off its stack by now, but contentStack still answers, as it does not depend
        // on the place.
        if (params_.finishStack) {
            contentStack().gameObject_stop();
            contentStack().removeSelf();
        }
        callIfSet(params_.callback, pressed);
    });
}

Connection QVContentBlockedVersion::takeBackKey() {
    // Also a popup without a Later button closes by the back key.
    return backKey().insertBackKeyListener([this] { later(); });
}

void QVContentBlockedVersion::onBoxStart() {
    // Whatever is put in front of the stack later is covered again at the next tick, 150 ms apart.
    startTimer(
        kToFrontPeriod, [this] { contentStack().toFront(); }, Repeat::forever);
}

void QVContentBlockedVersion::addButton(const ButtonStyle& style, std::string label, Vec2 position,
                                        Vec2 scale, Action onRelease) {
    const auto button =
        newButton({.style = style, .label = std::move(label), .onRelease = std::move(onRelease)});
    boxGroup().put(button, position.x, position.y)->setScale(scale.x, scale.y);
}

void QVContentBlockedVersion::later() {
    playButtonSound();
    finish(BlockedVersionChoice::later);
}

void QVContentBlockedVersion::update() {
    playButtonSound();
    QVStoreRedirector::redirect({.appleID = configQV().appstoreID,
                                 .nookAppEAN = configQV().nookAppEAN,
                                 .bundleID = configQV().androidBundle});
    // When closing is not allowed, the popup stays open after the redirect and the callback is not
    // called.
    if (canClose_) finish(BlockedVersionChoice::update);
}

void defineBlockedVersionScreen() {
    const auto open = [](const BlockedVersionParams& params) {
        // Title and stylesheet are left out, so both come from the shared configuration.
        newStartedContentStack()->pushContentAndStart(
            QVContentBlockedVersion::with({params.callback, params.finishStack, params.canClose}));
    };
    require<QVRequire>().defineValue<BlockedVersionScreen>(modulePath(), open);
}

}  // namespace qv

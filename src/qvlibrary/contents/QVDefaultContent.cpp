/*
 * Shows a labelled square that fades in when started, and fades out and closes at the first touch.
 * Both fades lock the stack, and their hooks unlock it on completion and on cancellation alike, so
 * a fade that is cut short does not leave it locked.
 */
#include "qvlibrary/contents/QVDefaultContent.hpp"

#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

constexpr double kSide = 100;

}  // namespace

QVDefaultContent::QVDefaultContent(QVContentStack& stack) : QVContent(stack) {
    add<Rect>(centerX(), centerY(), kSide, kSide)->setFillColor({0.75, 0.25, 1, 0.75});
    add<Text>(Text::Params{.text = "ContentStack\nDefault Content",
                           .x = centerX(),
                           .y = centerY(),
                           .width = kSide,
                           .fontSize = 10,
                           .align = TextAlign::center});
    setVisible(false);
    setAlpha(0);
}

void QVDefaultContent::finish() {
    // Releases the touch listener before the fade, so that another touch cannot begin a second
    // closing.
    deactivate();
    lockStack();
    const auto close = [this] {
        setVisible(false);
        unlockStack();
        popOrStopSelf();
    };
    transitionTo(*this, {.alpha = 0, .onComplete = close, .onCancel = close});
}

void QVDefaultContent::onStart() {
    lockStack();
    setVisible(true);
    const auto unlock = [this] { unlockStack(); };
    transitionTo(*this, {.alpha = 1, .onComplete = unlock, .onCancel = unlock});
    // Held only while active, which is what lets finish drop it.
    holdWhileActive(touch.listen([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) finish();
        return false;
    }));
}

}  // namespace qv

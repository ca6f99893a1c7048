/*
 * Supplies the grey boxes, the texts and the full-screen base from which the debug ads are built.
 * A derived screen adds its content in its constructor and is then started; the close button and
 * the back key both lead to the same stop, which removes the screen and reports the close.
 */
#include "qvlibrary/ads/debug/DummyViews.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/native/DeviceControls.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/widgets/kit/CloseButton.hpp"

namespace qv {

Ref<Rect> newDummyBox(const Bounds& box, Action onRelease) {
    auto rect = make<Rect>(box);
    rect->setFillColor(Color::grey(0.5));
    rect->touch.add([onRelease = std::move(onRelease)](const TouchEvent& event) {
        // Acts on the end of a touch alone, so one press runs the action once, while the other
        // phases are just swallowed.
        if (event.phase == TouchPhase::ended) callIfSet(onRelease);
        return true;
    });
    rect->tap.add([](const TapEvent&) { return true; });
    return rect;
}

Ref<Text> newDummyText(Text::Params params) {
    auto text = make<Text>(std::move(params));
    text->setFillColor(Color::grey(0));
    return text;
}

void openMakersSite() {
    require<DeviceControls>().openUrl(require<AppSettings>().text("hosts.games"));
}

DummyScreen::DummyScreen() {
    setVisible(false);
}

void DummyScreen::addBackground(Action onRelease) {
    insert(newDummyBox(require<QVScreenDimensions>().visible(), std::move(onRelease)));
}

void DummyScreen::addCloseButton() {
    put(newCloseButton([this] { gameObject_stop(); }), screenRight() - kCloseButtonSize / 2,
        screenTop() + kCloseButtonSize / 2);
}

void DummyScreen::onStart() {
    setVisible(true);
    toFront();
    holdUntilStop(backKey().insertBackKeyListener([this] { gameObject_stop(); }));
}

void DummyScreen::onStop() {
    removeSelf();
    // The callback is emptied before it runs, so a second stop cannot report the close again.
    callIfSet(std::exchange(onClosed, {}));
}

}  // namespace qv

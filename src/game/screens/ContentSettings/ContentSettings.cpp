/*
 * Builds the settings popup: three switches, a button that restores purchases, and the legal
 * links. Each switch is a `newToggle` that reads its first state from a service and passes every
 * change to one of the plain functions below. Those functions look the service up anew and hold
 * nothing of the popup, which keeps no state of its own.
 */
#include "game/screens/ContentSettings/ContentSettings.hpp"

#include "game/screens/ContentSettings/ContentSettingsStylesheet.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/services/legal/QVLegalLinks.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentSettingsStylesheet;

constexpr Size kBox{290, 290};

/// An icon and a checkbox that flips at every tap, and then tells its new value.
Ref<Group> newToggle(const ImageStyle& icon, bool initialState, void (*onChange)(bool)) {
    // Makes the handler for one target value. The checked state carries `flipTo(false)` and the
    // unchecked one `flipTo(true)`, so a tap always leads to the other state. The box is redrawn
    // before `onChange` hears of it.
    const auto flipTo = [onChange](bool value) {
        return [onChange, value](const ButtonEvent& event) {
            event.button->stateButton()->setState(value);
            onChange(value);
        };
    };
    auto toggle = make<Group>();
    toggle->put(newImage(icon));
    toggle->put(newStateButton(
        {.states = {{.state = true, .style = styles::CheckboxOn, .onRelease = flipTo(false)},
                    {.state = false, .style = styles::CheckboxOff, .onRelease = flipTo(true)}},
         .initialState = initialState}));
    // The icon and the checkbox must both be in the group by now, since its children are what gets
    // spaced out.
    QVUtil::distributeAlongAxis({.objects = toggle->children(),
                                 .segmentSize = 125,
                                 .leftSpaceSizeFactor = 0,
                                 .rightSpaceSizeFactor = 0});
    return toggle;
}

void bgmButtonEvent(bool enabled) {
    auto& audio = require<QVAudio>();
    // The setting comes first, so that music which was just turned on is already enabled when the
    // menu theme is requested.
    audio.setEnableBgm(enabled);
    audio.playSound(sounds::Checkbox);
    audio.playSound(sounds::BGMMenu);
}

void sfxButtonEvent(bool enabled) {
    // The click is requested after the change and so falls under the new setting, not the old one.
    require<QVAudio>().setEnableSfx(enabled);
    require<QVAudio>().playSound(sounds::Checkbox);
}

void notificationButtonEvent(bool enabled) {
    localNotifications().setEnableLocalNotifications(enabled);
    require<QVAudio>().playSound(sounds::Checkbox);
    // Turning the switch off also drops what is already registered. Turning it on registers
    // nothing here.
    if (!enabled) localNotifications().unregisterAll();
}

// Only starts the restore; its outcome is not awaited or shown here.
void restoreButtonEvent() {
    require<QVAudio>().playSound(sounds::Button);
    require<QVShop>().restore();
}

}  // namespace

ContentSettings::ContentSettings(QVContentStack& stack)
    : Popup(stack, {.box = kBox,
                    .dimTime = 300ms,
                    .backKey = BackKey::whenOpen,
                    .closeSound = &sounds::MenuOut}) {
    addTitle("Settings");
    addCloseButton();
    addSwitches();
    contentGroup().put(newButton({.style = styles::Long,
                                  .label = "Restore Purchases",
                                  .onRelease = Action(restoreButtonEvent)}),
                       0, 69);
    contentGroup().put(
        QVLegalLinks::newPrivacyPolicyAndTermsOfService({.style = {kFont, 11, Colors::White}}), 0,
        108);
}

void ContentSettings::addSwitches() {
    const auto& audio = require<QVAudio>();
    // y grows downwards, so -0.1 * 290 = -29 lifts the switches above the middle and leaves room
    // for the button at 69 and the links at 108.
    const auto switches = contentGroup().put(make<Group>(), 0, -0.1 * kBox.height);
    // The services are read once, when the popup is built. A setting changed elsewhere while it is
    // open does not move its checkbox.
    switches->put(newToggle(styles::musicIcon, audio.getEnableBgm(), bgmButtonEvent));
    switches->put(newToggle(styles::sfxIcon, audio.getEnableSfx(), sfxButtonEvent));
    switches->put(newToggle(styles::alertIcon, localNotifications().getEnableLocalNotifications(),
                            notificationButtonEvent));
    // Runs last, because it places only the switches that are in the group when it is called.
    QVUtil::distributeAlongAxis(
        {.objects = switches->children(), .coordinate = QVUtil::Axis::y, .segmentSize = 150});
}

}  // namespace game

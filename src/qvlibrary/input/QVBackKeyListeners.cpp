/*
 * Shows the exit confirmation and leaves the game if the player agrees.
 */
#include "qvlibrary/input/QVBackKeyListeners.hpp"

#include "engine/base/Application.hpp"
#include "engine/native/Alerts.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"

namespace qv {

void QVBackKeyListeners::confirmExitApp() {
    // The flag is set as it is tested, so a repeated back key cannot stack a second alert.
    if (std::exchange(exitAlertOpen_, true)) return;
    require<Alerts>().show({
        .title = i18n().t("QVBackKeyListenerExitTitle"),
        .message = i18n().t("QVBackKeyListenerExitDescription"),
        .buttons = {i18n().t("QVBackKeyListenerConfirmExit"),
                    i18n().t("QVBackKeyListenerCancelExit")},
        .onAnswer = lifetime_.guard([this](AlertAnswer answer) {
            // Either answer allows the question to be asked again; button 1 is the first label,
            // the confirming one.
            exitAlertOpen_ = false;
            if (answer.button == 1) require<Application>().requestExit();
        }),
    });
}

}  // namespace qv

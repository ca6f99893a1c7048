/*
 * Ties the contents for the end of a case, its history and the before-and-after view to their
 * route constants, in one function that names each class as a template argument.
 */
#include "game/screens/ContentBeforeAndAfter/ContentBeforeAndAfter.hpp"
#include "game/screens/ContentCaseFail/ContentCaseFail.hpp"
#include "game/screens/ContentCaseFail/ContentCaseFailPopup.hpp"
#include "game/screens/ContentCaseHistory/ContentCaseHistory.hpp"
#include "game/screens/ContentCaseSuccess/ContentCaseSuccess.hpp"
#include "game/screens/ContentCaseSuccess/ContentCaseSuccessPopup.hpp"
#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

void defineOutcomeScreens() {
    // Success and failure each have two classes, with and without `Popup`, under separate routes,
    // so a change to one form does not reach the other.
    defineContent<ContentCaseSuccess>(routes::caseSuccess);
    defineContent<ContentCaseSuccessPopup>(routes::caseSuccessPopup);
    defineContent<ContentCaseFail>(routes::caseFail);
    defineContent<ContentCaseFailPopup>(routes::caseFailPopup);
    defineContent<ContentCaseHistory>(routes::caseHistory);
    defineContent<ContentBeforeAndAfter>(routes::beforeAndAfter);
}

}  // namespace game

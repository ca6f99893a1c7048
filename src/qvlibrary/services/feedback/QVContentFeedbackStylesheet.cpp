/*
 * Takes the default star vote look, puts its five text and button styles in one font, and sets the
 * pressed label's offset to 0 in place of 3.
 */
#include "qvlibrary/services/feedback/QVContentFeedbackStylesheet.hpp"

namespace qv {

QVContentFeedbackStylesheet QVContentScreeningStylesheet() {
    constexpr char kFont[] = "helvetica";
    QVContentFeedbackStylesheet sheet{.pressedLabelYOffset = 0};
    sheet.title.font = sheet.starsText.font = kFont;
    sheet.later.font = sheet.confirmEnabled.font = sheet.confirmDisabled.font = kFont;
    return sheet;
}

}  // namespace qv

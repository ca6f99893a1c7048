/*
 * Styles for the history screen and its photo cards: the sheet, the texts, the full and empty
 * frames, and the layout of the scrolling table.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/widgets/lists/TableViewStyle.hpp"

namespace game::ContentCaseHistoryStylesheet {

inline const SpriteSheet sheet = sheetIn(caseHistoryContentResourcesFolder, "ContentCaseHistory");

inline const TextStyle DescriptionTitle{kFont, 14, Colors::White};
inline const TextStyle Description{kLightFont, 10, Colors::White};
inline const TextStyle ClientName{kLightFont, 15, Colors::Black};

inline const ImageStyle pictureFull = sheet.frame("holder_bg_picturefull");
inline const ImageStyle pictureEmpty = sheet.frame("holder_bg_pictureempty");

// A function and not a constant, so that the screen's edges are read when the table is built and
// not during static initialisation.
inline TableViewStyle CaseHistory() {
    return {.orientation = LayoutAxis::vertical,
            .yOffset = 7,
            .topBorder = screenTop() + 60,
            .bottomBorder = screenBottom()};
}

}  // namespace game::ContentCaseHistoryStylesheet

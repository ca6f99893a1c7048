#pragma once

#include "qvlibrary/contents/popup/PopupStyles.hpp"
#include "qvlibrary/contents/popup/TitledBox.hpp"
#include "qvlibrary/services/legal/QVLegalLinks.hpp"
#include "qvlibrary/widgets/kit/ButtonOld.hpp"

namespace qv {

inline const SpriteSheet kYearPickerSheet{
    "qvlibrary/QVAssets/QVContentYearPicker/QVContentYearPicker-sheet.png"};

struct YearWheelStyle {
    ImageStyle background = kYearPickerSheet.frame("wheel_base");
    ImageStyle top = kYearPickerSheet.frame("wheel_top");  ///< Lies over the years.

    /// A picture of four pixels to the unit.
    std::string mask = "qvlibrary/QVAssets/QVContentYearPicker/wheel_mask.png";

    TextStyle years{kLibraryTitleFont, 18, Color::grey(0)};
    Vec2 cellSize{80, 24};
    Vec2 cellTextOffset;

    double maxLimitedSize = 80;
    double maxScrollableSize = 70;  ///< Years exist between these two heights from the centre.
    double minScrollableSize = -60;
    double scrollSize = 120;  ///< The height of the window.
    Vec2 touchAreaOffset{0, -57};

    /// Points up; the other is the same, turned.
    ButtonOldStyle arrowButton{.sheet = kYearPickerSheet,
                               .defaultImage = "bt_miniarrow_notpressed",
                               .overImage = "bt_miniarrow_pressed"};
};

/// Positions are from the centre of the box.
struct QVContentYearPickerStylesheet {
    PopupFrameStyle frame;
    TitledBoxStyle box{{220, 310}, kYearPickerSheet.frame("quivopop_logo")};

    TextStyle subTitle{kLibraryTitleFont, 22, Color::grey(0)};
    Vec2 subTitlePosition{0, -112};

    YearWheelStyle scrollPicker;
    Vec2 yearPickerPosition{0, -10};

    ButtonOldStyle confirmButton{.sheet = kYearPickerSheet,
                                 .defaultImage = "bt_quivolong_notpressed",
                                 .overImage = "bt_quivolong_pressed",
                                 .font = kLibraryTitleFont,
                                 .fontSize = 20,
                                 .labelYOffset = -3};
    Vec2 confirmButtonPosition{0, 100};

    QVLegalLinks::ExternalLink externalLink{kLibraryTitleFont, 14, Color::grey(1)};
    Vec2 externalLinksPosition{0, 140};
};

}  // namespace qv

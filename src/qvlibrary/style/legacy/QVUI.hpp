#pragma once

#include "engine/display/Image.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// The spacing of the older bitmap labels by font name, in the font's pixels. A game may provide
/// it.
struct ConfigBrindle {
    struct Spacing {
        double charSpacing = 0;
        std::optional<double> spaceWidth;
        double charSpacing2x = 0;  ///< On a high-resolution device.
        std::optional<double> spaceWidth2x;
    };

    std::map<std::string, Spacing> fonts;
};

/// The older display constructors. `newButton`, `newLabel` and `newParagraph` are declared with
/// their classes, in this folder.
namespace QVUI {

/// A full-screen picture at the screen's centre. Android devices and iPads have files of their own,
/// whose names end in "_960x540" and "_1024x768"; the size is for all others.
Ref<Image> newImageAllRect(Group& group, const std::string& file, double width, double height);

/// Lets a font be known by another name for the rest of the run.
void registerGlobalFont(const std::string& fontName, const std::string& globalName);
std::optional<std::string> globalFont(const std::string& globalName);

struct BrindleParams {
    std::string fontName;
    double x = 0;
    double y = 0;
    std::string text;
};

/// A centred label at its bitmap font's own size, drawn at `labelScale`.
Ref<TextObject> createBrindle(const BrindleParams& params);

/// 0.5 on a high-resolution device, where labels are made twice as large; else 1.
double labelScale();

/// The rims that suit a text of that colour.
Color highlightFor(const Color& textColor);
Color shadowFor(const Color& textColor);

}  // namespace QVUI
}  // namespace qv

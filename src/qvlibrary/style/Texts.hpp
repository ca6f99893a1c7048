#pragma once

#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/core/i18n/TextOptions.hpp"
#include "qvlibrary/style/TextStyle.hpp"
#include "qvlibrary/style/text/UpdatableText.hpp"

namespace qv {

struct TextParams {
    Style<TextStyle> style = 1;
    std::string label;
    double x = 0;
    double y = 0;
    double width = 0;  ///< Above 0: the width of the box, at which lines wrap.
    double height = 0;
    TextAlign align = TextAlign::left;
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
    Style<TextStyle> shadowStyle;                  ///< In place of the style's.
    std::vector<Vec2> shadowOffset;
    bool localize = false;  ///< The label is a key to translate.
    std::optional<TextOptions> labelOptions;
    CharacterColors colorForCharacter;  ///< Not for a text with a shadow.
    StyleSheetSource styleSheet;
};

struct UpdatableTextParams {
    TextParams text;  ///< Its label is not used.
    double value = 0;
    std::string stringFormat = "%d";
};

inline namespace QVStyle {

/// A `ShadowText` when there is a shadow style.
Ref<TextObject> newText(const TextParams& params = {});

/// As `newText`, without translation and the colours of single characters.
Ref<TextObject> newMultilineText(const TextParams& params = {});

/// As `newMultilineText`, but never with a shadow, and always flush left.
Ref<TextObject> newAlignedText(const TextParams& params = {});

Ref<UpdatableText> newUpdatableText(const UpdatableTextParams& params);

}  // namespace QVStyle
}  // namespace qv

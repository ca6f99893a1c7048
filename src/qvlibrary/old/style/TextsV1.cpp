/*
 * Turns version 1 text parameters into the current ones and passes them to the current factory
 * functions. The four factory methods all go through `textParams`, which also picks the style
 * sheet. `newText` alone resolves the style and its shadow beforehand, because its alignment
 * depends on whether a shadow was found.
 */
#include "qvlibrary/old/style/QVStyleV1.hpp"

namespace qv::old {
namespace {

/// The text's style, whose shadow style is a record or nothing.
TextStyle withShadowResolved(const Style<TextStyle>& text, const Style<TextStyle>& shadow,
                             const StyleSheetSource& sheet) {
    TextStyle style = *getStyle(text, sheet, "newText");
    // A shadow given by the caller wins over the one named in the style. When the lookup finds
    // nothing, the style is left with an empty shadow, which `newText` tests.
    const auto found =
        getStyle(shadow ? shadow : style.shadowStyle, sheet, "newText (shadow)", true);
    style.shadowStyle = found ? Style<TextStyle>(*found) : Style<TextStyle>();
    return style;
}

}  // namespace

TextParams QVStyleV1::textParams(const TextParamsV1& params) {
    // `align` is not copied here, so the multiline, aligned and updatable texts keep the default
    // of `TextParams`.
    return {.style = params.style,
            .label = params.label,
            .x = params.x,
            .y = params.y,
            .width = params.width,
            .height = params.height,
            .referencePoint = params.referencePoint,
            .shadowStyle = params.shadowStyle,
            .shadowOffset = params.shadowOffset,
            .styleSheet = sheetFor(params.styleSheet, TextStyle::kCategory)};
}

Style<TextStyle> QVStyleV1::labelStyle(const Style<TextStyle>& text,
                                       const Style<TextStyle>& shadow) {
    // Looked up only when the label is built, so that a panel's pictures complain first.
    return [this, text, shadow] {
        // The function holds `this`, so the factory must still exist when the label is built.
        return withShadowResolved(text ? text : Style<TextStyle>(1), shadow,
                                  sheetFor({}, TextStyle::kCategory));
    };
}

Ref<TextObject> QVStyleV1::newText(const TextParamsV1& params) {
    TextParams text = textParams(params);
    const TextStyle style = withShadowResolved(text.style, text.shadowStyle, text.styleSheet);
    text.style = style;
    text.shadowStyle = {};
    // With a shadow the given alignment is ignored: `TextAlign::right` takes effect only on a text
    // without one.
    if (!style.shadowStyle) text.align = params.align;
    return qv::newText(text);
}

Ref<TextObject> QVStyleV1::newMultilineText(const TextParamsV1& params) {
    return qv::newMultilineText(textParams(params));
}

Ref<TextObject> QVStyleV1::newAlignedText(const TextParamsV1& params) {
    return qv::newAlignedText(textParams(params));
}

Ref<UpdatableText> QVStyleV1::newUpdatableText(const UpdatableTextParamsV1& params) {
    return qv::newUpdatableText({textParams(params.text), params.value, params.stringFormat});
}

}  // namespace qv::old

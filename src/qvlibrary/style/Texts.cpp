/*
 * Builds text objects from parameters whose styles may be records, builders or keys. Each function
 * first makes a `StyledText`, which looks the style up once, then asks it for the plain text
 * parameters and, except for aligned text, for a shadow. The shadow decides which `QVText`
 * function makes the object, and `dress` finally sets colour, anchor and position.
 */
#include "qvlibrary/style/Texts.hpp"

#include "qvlibrary/core/i18n/Formats.hpp"
#include "qvlibrary/style/text/QVText.hpp"

namespace qv {
namespace {

/// A builder's parameters with their styles looked up.
class StyledText {
public:
    // Keeps only a reference to the parameters and a view of the operation's name, so both must
    // outlive this object. A style that gives no record throws here, so `style_` is never null
    // afterwards.
    StyledText(const TextParams& params, std::string_view operation)
        : params_(params),
          operation_(operation),
          style_(getStyle(params.style, params.styleSheet, operation)) {}

    TextObject::Params text() const {
        return {.text = params_.label,
                .width = params_.width,
                .height = params_.height,
                .font = style_->font,
                .fontSize = style_->size,
                .align = params_.align};
    }

    std::optional<ShadowText::Shadow> shadow() const {
        // The caller's shadow style replaces the one in the text's style; with neither there is no
        // shadow.
        const auto& wanted = params_.shadowStyle ? params_.shadowStyle : style_->shadowStyle;
        if (!wanted) return std::nullopt;
        // With `allowAbsent`, a key that is not found costs the text its shadow and prints a
        // warning, but does not throw.
        const auto style =
            getStyle(wanted, params_.styleSheet, fmt::format("{} (shadow)", operation_), true);
        if (!style) return std::nullopt;
        return ShadowText::Shadow{
            .font = style->font.empty() ? style_->font : style->font,
            .size = style->size,
            .offsets = params_.shadowOffset.empty() ? style_->shadowOffset : params_.shadowOffset,
            .color = style->color};
    }

    /// Gives the finished text its colour, anchor and position.
    template <class T>
    Ref<T> dress(Ref<T> text) const {
        text->setFillColor(style_->color);
        text->setAnchor(params_.referencePoint
                            ? convertReferencePointConstantsToAnchor(*params_.referencePoint)
                            : Vec2{params_.anchorX, params_.anchorY});
        text->setPosition(params_.x, params_.y);
        return text;
    }

private:
    const TextParams& params_;
    std::string_view operation_;
    Ref<const TextStyle> style_;
};

Ref<TextObject> newUntranslatedText(const TextParams& params) {
    const StyledText styled(params, "newText");
    auto text = styled.text();
    if (const auto shadow = styled.shadow())
        return styled.dress(QVText::newShadowText(text, *shadow));
    // Set only once a shadow is ruled out, since the shadow branch has already returned.
    text.colorForCharacter = params.colorForCharacter;
    return styled.dress(QVText::newText(text));
}

}  // namespace

Ref<TextObject> QVStyle::newText(const TextParams& params) {
    if (!params.localize || params.label.empty()) return newUntranslatedText(params);
    // The translated parameters are a temporary that lives until this call returns, which is long
    // enough for the reference in `StyledText`.
    return newUntranslatedText(lt(formats::Text, params));
}

Ref<TextObject> QVStyle::newMultilineText(const TextParams& params) {
    const StyledText styled(params, "newMultilineText");
    const auto shadow = styled.shadow();
    if (shadow) return styled.dress(QVText::newShadowText(styled.text(), *shadow));
    return styled.dress(QVText::newAutoAlignText(styled.text()));
}

Ref<TextObject> QVStyle::newAlignedText(const TextParams& params) {
    const StyledText styled(params, "newAlignedText");
    auto text = styled.text();
    // Replaces whatever alignment the caller asked for.
    text.align = TextAlign::left;
    return styled.dress(QVText::newAutoAlignText(text));
}

Ref<UpdatableText> QVStyle::newUpdatableText(const UpdatableTextParams& params) {
    const StyledText styled(params.text, "newUpdatableText");
    const QVText::Number number{params.value, params.stringFormat};
    const auto shadow = styled.shadow();
    return styled.dress(shadow ? QVText::newUpdatableShadowText(styled.text(), *shadow, number)
                               : QVText::newUpdatableText(styled.text(), number));
}

}  // namespace qv

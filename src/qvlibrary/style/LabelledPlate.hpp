#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "qvlibrary/style/Texts.hpp"

namespace qv {

/// What holders and headers are made of: a picture centred on the origin with a label over it,
/// anchored together and centred on the group's position.
class LabelledPlate : public Group {
public:
    const Ref<TextObject>& label() const { return label_; }

protected:
    /// Makes the picture with `build`, which stops the making with `complaint` when it cannot, and
    /// the label over it.
    void arrange(std::string_view complaint, const std::function<Ref<DisplayObject>()>& build,
                 const TextParams& label, Vec2 position);

    const Ref<DisplayObject>& background() const { return background_; }

private:
    Ref<DisplayObject> background_;
    Ref<TextObject> label_;
};

/// The label of a holder's or a header's style, from the fields that the two have in common and
/// the alignment, which each names in its own way.
template <class PlateStyle>
TextParams plateLabel(const PlateStyle& style, std::string label, TextAlign align) {
    return {.style = style.text,
            .label = std::move(label),
            .x = style.xOffset,
            .y = style.yOffset,
            .width = style.textWidth,
            .height = style.textHeight,
            .align = align,
            .shadowStyle = style.shadowText,
            .shadowOffset = style.shadowOffset};
}

}  // namespace qv

#pragma once

#include "engine/display/Image.hpp"
#include "qvlibrary/widgets/buttons/ButtonBody.hpp"

namespace qv {

/// A body of any size: four corners as they are, with the edges and the middle stretched between
/// them. It is never smaller than its corners.
class NineSliceBody : public ButtonBody {
public:
    NineSliceBody(Group& button, const Ref<const ImageSheet>& sheet, const NineSlice<int>& frames,
                  Size size);

    DisplayObject& view() const override { return button_; }
    void show(ButtonLook look) override;
    void setFillColor(const Color& color) override;
    Vec2 center() const override { return {size_.width / 2, size_.height / 2}; }
    LabelGuides labelGuides() const override { return guides_; }

private:
    /// The stretch of a column or a row.
    struct Span {
        double start = 0;
        double length = 0;

        double center() const { return start + length / 2; }
    };

    struct Piece {
        Ref<Image> image;
        PerLook<int> frames;
        Size size;
    };

    void addPiece(const Ref<const ImageSheet>& sheet, const PerLook<int>& frames, Span column,
                  Span row);

    Group& button_;
    Size size_;
    LabelGuides guides_;
    std::vector<Piece> pieces_;
};

}  // namespace qv

#pragma once

#include "engine/display/Image.hpp"
#include "qvlibrary/widgets/buttons/ButtonBody.hpp"

namespace qv {

/// A body of any size: four corners as they are, with the edges and the middle stretched between
/// them. Where the button is no larger than its top corners, the stretched pieces are hidden.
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
    /// A stretched piece keeps its stretched width or height in both looks; a corner takes the size
    /// of the frame that it shows.
    struct Piece {
        Ref<Image> image;
        PerLook<int> frames;
        std::optional<double> width;
        std::optional<double> height;
    };

    Piece& addPiece(const Ref<const ImageSheet>& sheet, const PerLook<int>& frames,
                    std::optional<double> width, std::optional<double> height);

    Group& button_;
    Ref<const ImageSheet> sheet_;
    Size size_;
    LabelGuides guides_;
    std::vector<Piece> pieces_;
};

}  // namespace qv

#include "qvlibrary/widgets/buttons/NineSliceBody.hpp"

namespace qv {
namespace {

/// A lower button has its label where one of this height would.
constexpr double kLeastLabelHeight = 30;

}  // namespace

NineSliceBody::NineSliceBody(Group& button, const Ref<const ImageSheet>& sheet,
                             const NineSlice<int>& frames, Size size)
    : button_(button), size_(size) {
    const Size topLeft = sheet->frame(frames.topLeft.normal).size();
    const double rightWidth = sheet->frame(frames.topRight.normal).size().width;
    const double bottomHeight = sheet->frame(frames.bottomLeft.normal).size().height;

    const Span left{0, topLeft.width};
    const Span inner{left.length, std::max(size.width - left.length - rightWidth, 0.0)};
    const Span right{inner.start + inner.length, rightWidth};
    const Span top{0, topLeft.height};
    const Span middle{top.length, std::max(size.height - top.length - bottomHeight, 0.0)};
    const Span bottom{middle.start + middle.length, bottomHeight};

    addPiece(sheet, frames.topLeft, left, top);
    addPiece(sheet, frames.middleLeft, left, middle);
    addPiece(sheet, frames.bottomLeft, left, bottom);
    addPiece(sheet, frames.topRight, right, top);
    addPiece(sheet, frames.middleRight, right, middle);
    addPiece(sheet, frames.bottomRight, right, bottom);
    addPiece(sheet, frames.topMiddle, inner, top);
    addPiece(sheet, frames.middle, inner, middle);
    addPiece(sheet, frames.bottomMiddle, inner, bottom);

    guides_ = {left.center(), size.width / 2, right.center(),
               std::max(size.height, kLeastLabelHeight) / 2};
}

void NineSliceBody::addPiece(const Ref<const ImageSheet>& sheet, const PerLook<int>& frames,
                             Span column, Span row) {
    auto image = button_.put(make<Image>(sheet, frames.normal), column.center(), row.center());
    image->setVisible(column.length > 0 && row.length > 0);
    pieces_.push_back({std::move(image), frames, {column.length, row.length}});
}

void NineSliceBody::show(ButtonLook look) {
    for (const Piece& piece : pieces_) {
        piece.image->showFrame(piece.frames[look]);
        piece.image->setSize(piece.size.width, piece.size.height);
    }
}

void NineSliceBody::setFillColor(const Color& color) {
    for (const Piece& piece : pieces_) {
        piece.image->setFillColor(color);
    }
}

}  // namespace qv

/*
 * Draws a button of any size from nine images. The corners keep their frames' own size, the edges
 * stretch along one axis and the middle along both. The constructor measures the normal frames,
 * places the pieces and then corrects the layout for buttons too small to have a middle. Later
 * changes of look swap frames and sizes but leave positions and visibility as they were set here.
 */
#include "qvlibrary/widgets/buttons/NineSliceBody.hpp"

namespace qv {
namespace {

/// A lower button has its label where one of this height would.
constexpr double kLeastLabelHeight = 30;

}  // namespace

// The pieces are laid out from the corners' own sizes: the middle row is as high as the button
// less the two top corners, and the right column stands where the top-right corner's width puts
// it, so that corners of other sizes below may reach beyond the button.
NineSliceBody::NineSliceBody(Group& button, const Ref<const ImageSheet>& sheet,
                             const NineSlice<int>& frames, Size size)
    : button_(button), sheet_(sheet), size_(size) {
    // Room for all nine is needed up front: addPiece returns references into this vector, and
    // growing it would leave the earlier ones dangling. Raise the number if pieces are added.
    pieces_.reserve(9);
    const auto natural = [&](const PerLook<int>& piece) {
        return sheet->frame(piece.normal).size();
    };
    const double a = natural(frames.topLeft).width;
    const double c = natural(frames.topLeft).height;
    const double b = natural(frames.topRight).width;
    const double d = natural(frames.topRight).height;
    const double e = natural(frames.bottomLeft).height;
    const double f = natural(frames.bottomRight).height;
    const double g = natural(frames.bottomRight).width;
    // What the corners leave over, and it can be negative. A 200 by 60 button with 20 by 20
    // corners leaves 160 by 20.
    const double innerWidth = size.width - (a + b);
    const double innerHeight = size.height - (c + d);

    Piece& topLeft = addPiece(sheet, frames.topLeft, {}, {});
    Piece& middleLeft = addPiece(sheet, frames.middleLeft, {}, innerHeight);
    Piece& bottomLeft = addPiece(sheet, frames.bottomLeft, {}, {});
    Piece& topRight = addPiece(sheet, frames.topRight, {}, {});
    Piece& middleRight = addPiece(sheet, frames.middleRight, {}, innerHeight);
    Piece& bottomRight = addPiece(sheet, frames.bottomRight, {}, {});
    Piece& topMiddle = addPiece(sheet, frames.topMiddle, innerWidth, {});
    Piece& middle = addPiece(sheet, frames.middle, innerWidth, innerHeight);
    Piece& bottomMiddle = addPiece(sheet, frames.bottomMiddle, innerWidth, {});

    const auto place = [](Piece& piece, double x, double y) { piece.image->setPosition(x, y); };
    const auto height = [](const Piece& piece) { return piece.image->height(); };
    place(topLeft, a / 2, c / 2);
    place(topMiddle, a + innerWidth / 2, c / 2);
    // In that example the top middle stands at 20 + 80 = 100, and the right column at 100 + 80 +
    // 10 = 190, flush with the right edge.
    const double rightX = topMiddle.image->x() + innerWidth / 2 + b / 2;
    place(topRight, rightX, c / 2);
    place(middleLeft, a / 2, c / 2 + innerHeight / 2 + e / 2);
    place(middle, topMiddle.image->x(), c / 2 + height(topMiddle) / 2 + innerHeight / 2);
    place(middleRight, rightX, c / 2 + innerHeight / 2 + f / 2);
    const double belowMiddle = middle.image->y() + innerHeight / 2;
    place(bottomLeft, a / 2, belowMiddle + e / 2);
    place(bottomMiddle, topMiddle.image->x(), belowMiddle + height(bottomMiddle) / 2);
    place(bottomRight, rightX, belowMiddle + f / 2);

    // The corners alone fill the width. For a width of 30 with corners 20 wide, the inner width is
    // -10 and the right column was placed at 20, over the left one. It moves to 20 + 10 = 30, so
    // the corners touch and the button comes out 40 wide.
    const bool narrow = innerWidth <= 0;
    const bool low = innerHeight <= 0;
    if (narrow) {
        for (Piece* piece : {&topMiddle, &middle, &bottomMiddle})
            piece->image->setVisible(false);
        for (Piece* piece : {&topRight, &middleRight, &bottomRight})
            piece->image->setX(a + g / 2);
    }
    // The same for the height: the middle row disappears and the bottom corners move up to touch
    // the top-left corner's lower edge.
    if (low) {
        for (Piece* piece : {&middleLeft, &middleRight, &middle})
            piece->image->setVisible(false);
        bottomLeft.image->setY(c + e / 2);
        bottomRight.image->setY(c + f / 2);
    }
    if (low && narrow) {
        topRight.image->setX(a + b / 2);
        bottomRight.image->setX(a + b / 2);
    } else if (low) {
        // Only a button that is low but not narrow still shows its bottom middle, which has to
        // follow the corners up.
        bottomMiddle.image->setY(c + e / 2);
    }

    // Read after the corrections, so the right guide follows a moved corner. The outer guides are
    // the centres of the top corners. A height of 20 puts the label at 15, not at 10.
    guides_ = {topLeft.image->x(), size.width / 2, topRight.image->x(),
               std::max(size.height, kLeastLabelHeight) / 2};
}

// An absent length leaves that side at the frame's own size, while a given one is fixed for both
// looks. Negative lengths become 0 before they are stored, so show can reuse them unchecked. The
// returned reference holds only while the vector does not reallocate.
NineSliceBody::Piece& NineSliceBody::addPiece(const Ref<const ImageSheet>& sheet,
                                              const PerLook<int>& frames,
                                              std::optional<double> width,
                                              std::optional<double> height) {
    const auto atLeastNothing = [](std::optional<double> length) {
        return length ? std::optional(std::max(*length, 0.0)) : std::nullopt;
    };
    auto image = button_.put(make<Image>(sheet, frames.normal));
    pieces_.push_back({std::move(image), frames, atLeastNothing(width), atLeastNothing(height)});
    Piece& piece = pieces_.back();
    if (piece.width) piece.image->setWidth(*piece.width);
    if (piece.height) piece.image->setHeight(*piece.height);
    return piece;
}

void NineSliceBody::show(ButtonLook look) {
    for (const Piece& piece : pieces_) {
        piece.image->showFrame(piece.frames[look]);
        const Size natural = sheet_->frame(piece.frames[look]).size();
        // Sizes are set again after each frame change: fixed sides keep their length, and free
        // sides take that of the new frame. A pressed corner of another size therefore grows or
        // shrinks about its centre.
        piece.image->setSize(piece.width.value_or(natural.width),
                             piece.height.value_or(natural.height));
    }
}

void NineSliceBody::setFillColor(const Color& color) {
    for (const Piece& piece : pieces_) {
        piece.image->setFillColor(color);
    }
}

}  // namespace qv

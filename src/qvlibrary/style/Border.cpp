/*
 * Builds a frame from up to eight optional pictures, four edges and four corners, set along the
 * inside of a rectangle centred on the origin. kSlots pairs the members of the style with their
 * sides on both axes, so one routine serves edges and corners alike. Border walks that table;
 * addPiece settles an edge's length, has newPieceImage make the picture, scales it and asks one
 * Span per axis for its centre. Corners come last in the table, so they lie over the edges.
 */
#include "qvlibrary/style/Border.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

/// Where a piece lies on one axis.
enum class Side { start, along, end };

struct Slot {
    std::optional<BorderPiece> BorderStyle::*piece;
    Side across;
    Side down;
};

/// In drawing order.
constexpr Slot kSlots[] = {
    {&BorderStyle::topBorder, Side::along, Side::start},
    {&BorderStyle::bottomBorder, Side::along, Side::end},
    {&BorderStyle::leftBorder, Side::start, Side::along},
    {&BorderStyle::rightBorder, Side::end, Side::along},
    {&BorderStyle::topLeftCorner, Side::start, Side::start},
    {&BorderStyle::topRightCorner, Side::end, Side::start},
    {&BorderStyle::bottomRightCorner, Side::end, Side::end},
    {&BorderStyle::bottomLeftCorner, Side::start, Side::end},
};

/// The rectangle on one axis, with a piece's insets from its two ends.
struct Span {
    double length;
    double startInset;
    double endInset;

    double room() const { return length - startInset - endInset; }

    /// The centre of something of that extent.
    double place(Side side, double extent) const {
        if (side == Side::along) {
            // Without insets the piece is centred. Otherwise it is measured from the start inset
            // if there is one, and the end inset then has no say in the place, only in room().
            if (startInset == 0 && endInset == 0) return 0;
            side = startInset != 0 ? Side::start : Side::end;
        }
        // Coordinates run from -length / 2 to length / 2. With length 200, extent 20 and a start
        // inset of 10, reach is 90 and the centre -80, so the piece covers -90 to -70, which is 10
        // in from the end at -100.
        const double reach = (length - extent) / 2;
        return side == Side::start ? startInset - reach : reach - endInset;
    }
};

Ref<DisplayObject> newStretchedImage(const BorderPiece& piece) {
    auto image = newImage(piece.image);
    if (!image) return nullptr;
    const double across = piece.width ? *piece.width / image->contentWidth() : 1;
    const double down = piece.height ? *piece.height / image->contentHeight() : 1;
    // Scaling works on the image's own axes. After an odd number of quarter turns its own y axis
    // lies across the screen, so the two factors change places.
    const bool quarterTurned = std::lround(image->rotation() / 90) % 2 != 0;
    image->scaleBy(quarterTurned ? down : across, quarterTurned ? across : down);
    return image;
}

Ref<DisplayObject> newPieceImage(const BorderPiece& piece) {
    switch (piece.fit) {
        case BorderPiece::Fit::tiled:
            return newTiledImage(
                {piece.image, piece.width.value_or(0), piece.height.value_or(0), piece.tiling});
        case BorderPiece::Fit::scaled: return newStretchedImage(piece);
        case BorderPiece::Fit::textured:
            return newTiledTexturedImage({piece.image, piece.width, piece.height, piece.texturing});
        case BorderPiece::Fit::plain: break;
    }
    return newImage(piece.image);
}

class Border : public Group {
public:
    Border(const BorderStyle& style, Size size) : size_(size) {
        add<Rect>(centeredBox(size))->setVisible(false);  // Gives the group its full bounds.
        for (const Slot& slot : kSlots) {
            if (const auto& piece = style.*slot.piece) addPiece(*piece, slot);
        }
    }

private:
    void addPiece(BorderPiece piece, const Slot& slot) {
        Span across{size_.width, piece.insetLeft, piece.insetRight};
        Span down{size_.height, piece.insetTop, piece.insetBottom};

        // An edge touches its side: only its insets along that side count.
        if (slot.across == Side::along) {
            // Settled before the image is made, since the fits read it and the placing below
            // dereferences it. A width of 300 with insets 10 and 20 gives 270. The piece is a
            // copy, so the style keeps its absent width.
            piece.width = piece.width.value_or(across.room());
            down = {size_.height, 0, 0};
        } else if (slot.down == Side::along) {
            piece.height = piece.height.value_or(down.room());
            across = {size_.width, 0, 0};
        }

        const auto image = requirePicture("ERROR : QVStyle : newBorder - cant find border image",
                                          [&] { return newPieceImage(piece); });
        image->scaleBy(piece.xScale, piece.yScale);
        // An edge is placed by the length asked for, even if its picture measures otherwise; other
        // extents are measured after the scaling above, so that the scaled size meets the inset.
        const double width = slot.across == Side::along ? *piece.width : image->contentWidth();
        const double height = slot.down == Side::along ? *piece.height : image->contentHeight();
        put(image, across.place(slot.across, width), down.place(slot.down, height));
    }

    Size size_;
};

}  // namespace

Ref<Group> QVStyle::newBorder(const BorderParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newBorder");
    auto border = make<Border>(
        *style, Size{params.width.value_or(screenWidth()), params.height.value_or(screenHeight())});
    border->setPosition(params.x.value_or(centerX()), params.y.value_or(centerY()));
    return border;
}

}  // namespace qv

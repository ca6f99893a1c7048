/*
 * Keeps a strip of pictures across the screen along one axis while it scrolls. The constructor
 * lays the first picture against the far edge, and `extend` adds others towards the near one.
 * After that, `moveBackground` shifts the tiles, adds pictures on the side the motion comes from
 * and drops those that have left on the other. The deque is in screen order, so `outermost` finds
 * the tile at either end.
 */
#include "qvlibrary/widgets/scenery/QVMovingBackground.hpp"

#include "engine/base/Random.hpp"
#include "engine/display/Image.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/math/Shapes.hpp"

namespace qv {
namespace {

// The first complete source wins: a file without both sizes is passed over for the sheet, and that
// for `newImage`. A null result is caught in `infoToImage`.
Ref<DisplayObject> buildImage(const MovingImage& info) {
    if (!info.file.empty() && info.width && info.height) {
        return make<Image>(info.file, Size{*info.width, *info.height});
    }
    if (info.sheet && !info.imageName.empty()) {
        return imageFromImageSheet(info.sheet.load(), info.imageName);
    }
    return info.newImage ? info.newImage(info) : nullptr;
}

double drawOffset(const MovingImage::Offset& offset) {
    return offset.min == offset.max ? offset.min
                                    : require<Random>().uniform(offset.min, offset.max);
}

Vec2 screenCenterOn(LayoutAxis axis) {
    return onAxis(axis, along(axis, Vec2{centerX(), centerY()}));
}

}  // namespace

QVMovingBackground::QVMovingBackground(Params params)
    : images_(std::move(params.images)),
      axis_(params.sense.x != 0 ? LayoutAxis::horizontal : LayoutAxis::vertical),
      sense_(normalizeVector(params.sense)),
      direction_(along(axis_, sense_) > 0 ? 1 : -1) {
    ensure(!images_.empty(), "list of images is empty");
    ensure((sense_.x != 0) != (sense_.y != 0), "Sense must be either vertical or horizontal");
    setVelocity(params.velocity);
    initialize();
}

void QVMovingBackground::initialize() {
    const Tile& first = tiles_.emplace_back(infoToImage(0));
    const double edge = farEdge(axis_, require<QVScreenDimensions>().visible());
    first.image->setPosition(onAxis(axis_, edge - halfLength(first)) +
                             screenCenterOn(crossAxis(axis_)));
    extend(-1, false);
}

void QVMovingBackground::setVelocity(double velocity) {
    velocity_ = velocity;
    // At zero the last direction stays, so that `moveBackground` still knows which end to fill.
    if (velocity != 0) direction_ = along(axis_, sense_) * velocity > 0 ? 1 : -1;
}

void QVMovingBackground::moveBackground(std::optional<double> velocity) {
    if (velocity) setVelocity(*velocity);
    for (const Tile& tile : tiles_) {
        tile.image->setPosition(tile.image->position() + sense_ * velocity_);
    }

    // One picture waits beyond the edge that the motion comes from.
    extend(-direction_, true);
    // One tile is kept in any case, as `outermost` and `extend` need one to start from.
    while (tiles_.size() > 1 && isBeyondScreen(outermost(direction_), direction_)) {
        outermost(direction_).image->removeSelf();
        direction_ > 0 ? tiles_.pop_back() : tiles_.pop_front();
    }
}

QVMovingBackground::Tile QVMovingBackground::infoToImage(int description) {
    const MovingImage& info = images_[description];
    const auto image = buildImage(info);
    ensure(image, "ERROR: QVMovingBackground - Images info not provided correctly");
    return {put(image), description, {drawOffset(info.offsetX), drawOffset(info.offsetY)}};
}

double QVMovingBackground::halfLength(const Tile& tile) const {
    const Size size = tile.image->size();
    const Vec2 scaled{size.width * tile.image->xScale(), size.height * tile.image->yScale()};
    return std::abs(along(axis_, scaled)) / 2;
}

bool QVMovingBackground::isBeyondScreen(const Tile& tile, int side) const {
    const Bounds& screen = require<QVScreenDimensions>().visible();
    const double center = along(axis_, tile.image->position() + position());
    return side > 0 ? center - halfLength(tile) >= farEdge(axis_, screen)
                    : center + halfLength(tile) <= nearEdge(axis_, screen);
}

void QVMovingBackground::extend(int side, bool offsetAcross) {
    const int count = static_cast<int>(images_.size());
    const LayoutAxis cross = crossAxis(axis_);
    while (!isBeyondScreen(outermost(side), side)) {
        const Tile& last = outermost(side);
        // Goes back through the list on side +1 and forward on side -1, wrapping round: of 3
        // pictures, picture 0 gets picture 2 to its right and picture 1 to its left.
        const Tile next = infoToImage((last.description - side + count) % count);
        const double spacing = along(axis_, last.offset) + halfLength(last) + halfLength(next);
        // Half lengths of 100 and 150 with an offset of 20 put the centres 270 apart. With a step
        // of zero or less the strip would never get beyond the edge, and the loop would not end.
        ensure(spacing > 0, "a moving background's offsets must leave its pictures apart");
        // Across the strip the offset counts from the screen's centre and not from the last tile,
        // so offsets do not add up.
        next.image->setPosition(
            onAxis(axis_, along(axis_, last.image->position()) + side * spacing) +
            screenCenterOn(cross) + onAxis(cross, offsetAcross ? along(cross, last.offset) : 0));
        tiles_.insert(side > 0 ? tiles_.end() : tiles_.begin(), next);
    }
}

}  // namespace qv

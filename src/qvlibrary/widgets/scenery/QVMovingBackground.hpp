#pragma once

#include <deque>

#include "engine/display/Group.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/widgets/LayoutAxis.hpp"

namespace qv {

/// One picture of a moving background: a file at a size, else a sheet's frame, else what `newImage`
/// builds, centred on its origin.
struct MovingImage {
    /// A number, or `{min, max}` for one that is drawn anew for every copy of the picture.
    struct Offset {
        Offset(double fixed = 0) : min(fixed), max(fixed) {}
        Offset(double low, double high) : min(low), max(high) {}

        double min;
        double max;
    };

    std::string file;
    std::optional<double> width;
    std::optional<double> height;
    SpriteSheet sheet;
    std::string imageName;
    std::function<Ref<DisplayObject>(const MovingImage&)> newImage;

    // These move the picture that follows this one: along the strip they leave a gap.
    Offset offsetX;
    Offset offsetY;
};

/// An endless strip of pictures, which follow one another to the left or upwards in the order of
/// their list. Its owner calls `moveBackground` once a step.
class QVMovingBackground : public Group {
public:
    struct Params {
        std::vector<MovingImage> images;
        Vec2 sense;           ///< Along one axis; its length does not matter.
        double velocity = 0;  ///< Content units a step along `sense`; negative for against it.
    };

    explicit QVMovingBackground(Params params);

    Vec2 sense() const { return sense_; }
    double velocity() const { return velocity_; }
    void setVelocity(double velocity);

    /// One step, with a new velocity if one is given.
    void moveBackground(std::optional<double> velocity = std::nullopt);

private:
    struct Tile {
        Ref<DisplayObject> image;
        int description = 0;
        Vec2 offset;
    };

    void initialize();
    Tile infoToImage(int description);
    double halfLength(const Tile& tile) const;

    // A side is +1 for the right or the bottom, and -1 for the left or the top.
    const Tile& outermost(int side) const { return side > 0 ? tiles_.back() : tiles_.front(); }
    bool isBeyondScreen(const Tile& tile, int side) const;
    void extend(int side, bool offsetAcross);

    std::vector<MovingImage> images_;
    LayoutAxis axis_;
    Vec2 sense_;
    double velocity_ = 0;
    int direction_ = 1;       ///< The side towards which the strip moves, or last moved.
    std::deque<Tile> tiles_;  ///< From the left or the top; never empty.
};

}  // namespace qv

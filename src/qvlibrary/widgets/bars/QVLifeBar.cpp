/*
 * Turns a value into a target segment and a fraction of it, then steps through the segments with a
 * replaceable animation. Each step starts the next from its completion callback, so animated
 * segments move in turn. The animations move, scale or rotate a segment's picture, or change the
 * mask that the segments share. Animated steps go through animate, which picks the duration and
 * registers the tween, so that a new value, a pause or a stop can reach it.
 */
#include "qvlibrary/widgets/bars/QVLifeBar.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/bars/FillStart.hpp"

namespace qv {
namespace {

// Takes the place of a scale of exactly 0 in scaleAt.
constexpr double kEmptySegmentScale = 0.00001;
// An axis whose orientation is smaller than this, in either direction, keeps its whole scale.
constexpr double kLeastOrientation = 0.01;

}  // namespace

QVLifeBar::QVLifeBar(Params params) : params_(std::move(params)) {
    ensure(!params_.fillImages.empty(), "ERROR : QVLifeBar : a life bar needs a fill image");

    if (params_.backgroundImage) put(newImage(*params_.backgroundImage), 0, 0);
    addFills();
    if (params_.foregroundImage) put(newImage(*params_.foregroundImage), 0, 0);

    const Inset& inset = params_.fillInset;
    // This needs the fills, since the start depends on the size of the last one. All segments
    // share this start and end, so pictures of different sizes still travel the same path.
    initialPosition_ =
        Vec2{inset.left, inset.top} +
        fillStartShift(params_.orientation, fillImages_.back()->contentBounds().size());
    finalPosition_ = {-inset.right, -inset.bottom};

    setPosition(params_.x, params_.y);
    // The stored value is still 0 here, so a positive initial value counts as a rise. Nothing is
    // animated, so the built-in animations have placed the segments when the constructor returns.
    setValue(params_.initialValue);
}

void QVLifeBar::addFills() {
    fillGroup_ = put(make<Group>(), params_.fillOffset.x, params_.fillOffset.y);
    const Vec2 anchor = params_.fillReferencePoint
                            ? convertReferencePointConstantsToAnchor(*params_.fillReferencePoint)
                            : Vec2{params_.fillAnchorX, params_.fillAnchorY};
    for (const ImageStyle& style : params_.fillImages) {
        const auto image = requirePicture("ERROR : QVLifeBar : Cant find fill image",
                                          [&] { return newImage(style); });
        image->setAnchor(anchor);
        image->scaleBy(params_.fillScale.x, params_.fillScale.y);
        fillImages_.push_back(fillGroup_->put(image, 0, 0));
    }

    const std::string file =
        params_.mask.value_or(require<QVLifeBarConfig>().generalResourcesFolder + "mask_life_bar");
    if (file.empty()) return;
    // Only the texture comes from the loaded mask. Its position and scale are the parameters' own,
    // and scaleAt later takes the same maskScale as the scale of a full bar.
    fillGroup_->setMask(Mask{.texture = loadScaledMask(maskFile(file)).texture,
                             .x = params_.maskOffset.x,
                             .y = params_.maskOffset.y,
                             .scaleX = params_.maskScale.x,
                             .scaleY = params_.maskScale.y});
}

void QVLifeBar::setValue(double value, bool animated, Action onComplete) {
    // This comes before the new value is stored, so an override can still read the old one through
    // value().
    onValueChange(value, animated);
    cancelAllTransitions();
    // An unchanged value does not count as rising and takes the downward path.
    const bool rising = std::exchange(value_, value) < value;

    const int count = static_cast<int>(fillImages_.size());
    const bool shows = value > 0 && params_.barValue > 0;
    const double filled = shows ? std::min<double>(value / params_.barValue, count) : 0;
    // With three segments of 100 each, 250 gives 2.5 filled, so segment 2 is the target at 0.5. A
    // value of 200 ends on segment 1 at 1, not on segment 2 at 0. A value of 0 would give -1 and
    // is raised to segment 0, and 500 is capped at 3, which fills segment 2.
    const int target = std::max(0, static_cast<int>(std::ceil(filled)) - 1);

    // The segments that the change does not pass through are set at once.
    if (rising) {
        // A change that was cancelled may have left these segments part of the way, so they are
        // reset rather than assumed to be right.
        for (int segment = count - 1; segment > target; --segment) {
            params_.animation(*this, segment, 0, false, {});
        }
    } else {
        for (int segment = 0; segment < target; ++segment) {
            params_.animation(*this, segment, 1, false, {});
        }
    }
    // A rise starts at the lowest segment and a fall at the highest, even if some already stand
    // where they should. Going by speed, those have no distance to cover and take no time; with a
    // fixed time, each still takes a full step.
    run({rising ? 0 : count - 1, target, filled - target, animated, std::move(onComplete)});
}

void QVLifeBar::run(Run steps) {
    const int segment = steps.segment;
    if (segment == steps.last) {
        return params_.animation(*this, segment, steps.fraction, steps.animated, steps.onComplete);
    }
    const bool up = segment < steps.last;
    // The index moves on before the lambda copies the steps, so the callback continues with the
    // next segment. Without animation the callback runs inside the call, and the whole run is over
    // when the first call returns.
    steps.segment += up ? 1 : -1;
    params_.animation(*this, segment, up ? 1 : 0, steps.animated, [this, steps] { run(steps); });
}

Vec2 QVLifeBar::positionAt(double fraction) const {
    return initialPosition_ + (finalPosition_ - initialPosition_) * fraction;
}

// With an orientation of (1, 0) and a full scale of (2, 1), a fraction of 0.25 gives (0.5, 1):
// only the axis along which the bar fills shrinks.
Vec2 QVLifeBar::scaleAt(double fraction, Vec2 full) const {
    const auto scale = [fraction](double direction, double whole) {
        const double wanted = std::abs(direction) >= kLeastOrientation ? fraction * whole : whole;
        return wanted == 0 ? kEmptySegmentScale : wanted;
    };
    return {scale(params_.orientation.x, full.x), scale(params_.orientation.y, full.y)};
}

void QVLifeBar::animationMove(QVLifeBar& bar, int segment, double fraction, bool animated,
                              Action done) {
    DisplayObject& image = *bar.fillImages_.at(segment);
    const Vec2 target = bar.positionAt(fraction);
    if (!animated) {
        image.setPosition(target);
        return callIfSet(done);
    }
    // The distance is measured from where the picture is now, so a change that replaces another
    // keeps the same speed from that point.
    bar.animate(image, {.x = target.x, .y = target.y}, (target - image.position()).length(),
                std::move(done));
}

void QVLifeBar::animationScaleFill(QVLifeBar& bar, int segment, double fraction, bool animated,
                                   Action done) {
    DisplayObject& image = *bar.fillImages_.at(segment);
    const Vec2 target = bar.scaleAt(fraction, bar.params_.fillScale);
    if (!animated) {
        image.setScale(target.x, target.y);
        return callIfSet(done);
    }
    bar.animate(image, {.xScale = target.x, .yScale = target.y},
                (target - Vec2{image.xScale(), image.yScale()}).length(), std::move(done));
}

void QVLifeBar::animationRotate(QVLifeBar& bar, int segment, double fraction, bool animated,
                                Action done) {
    DisplayObject& image = *bar.fillImages_.at(segment);
    // From -90 to 90 degrees, a fraction of 0.25 is -45.
    const double target = std::lerp(bar.params_.initialAngle, bar.params_.finalAngle, fraction);
    if (!animated) {
        image.setRotation(target);
        return callIfSet(done);
    }
    bar.animate(image, {.rotation = target}, std::abs(target - image.rotation()), std::move(done));
}

// A step that is not animated only sets the mask, and so does nothing on a bar without one.
void QVLifeBar::animationMoveMask(QVLifeBar& bar, int, double fraction, bool animated,
                                  Action done) {
    const Vec2 target = bar.positionAt(fraction);
    if (!animated) {
        if (Mask* mask = bar.fillGroup_->mask()) {
            mask->x = target.x;
            mask->y = target.y;
        }
        return callIfSet(done);
    }
    const Mask& mask = bar.maskToAnimate();
    // The tween runs on the group, through its mask properties, because the mask belongs to the
    // group and not to a segment.
    bar.animate(*bar.fillGroup_, {.maskX = target.x, .maskY = target.y},
                (target - Vec2{mask.x, mask.y}).length(), std::move(done));
}

void QVLifeBar::animationScaleMask(QVLifeBar& bar, int, double fraction, bool animated,
                                   Action done) {
    const Vec2 target = bar.scaleAt(fraction, bar.params_.maskScale);
    if (!animated) {
        if (Mask* mask = bar.fillGroup_->mask()) {
            mask->scaleX = target.x;
            mask->scaleY = target.y;
        }
        return callIfSet(done);
    }
    const Mask& mask = bar.maskToAnimate();
    bar.animate(*bar.fillGroup_, {.maskScaleX = target.x, .maskScaleY = target.y},
                (target - Vec2{mask.scaleX, mask.scaleY}).length(), std::move(done));
}

std::string QVLifeBar::maskFile(const std::string& name) {
    // The default masks are named without an extension; their pictures are PNG files.
    const auto mark = name.find_last_of("./");
    // Looking for the last dot or slash keeps a dot in a folder name from passing for an
    // extension: "a.b/mask" becomes "a.b/mask.png", while "a/mask.jpg" stays as it is.
    const bool hasExtension = mark != std::string::npos && name[mark] == '.';
    return hasExtension ? name : name + ".png";
}

Mask& QVLifeBar::maskToAnimate() const {
    ensure(fillGroup_->mask(), "ERROR : QVLifeBar : this animation needs a mask");
    return *fillGroup_->mask();
}

void QVLifeBar::animate(DisplayObject& target, TransitionParams values, double distance,
                        Action done) {
    // A distance of 50 at a speed of 0.25 takes 200 ms. The speed wins over animationTime unless
    // isFixedTime is set, and it is 1 by default, so giving animationTime alone changes nothing.
    // With neither in use, the time that came with the values stands.
    if (params_.speed != 0 && !params_.isFixedTime) {
        values.time = Millis(distance / params_.speed);
    } else if (params_.animationTime) {
        values.time = *params_.animationTime;
    }
    values.transition = params_.transition;
    values.onComplete = std::move(done);
    startTransition(ownTweens().to(target, std::move(values)));
}

}  // namespace qv

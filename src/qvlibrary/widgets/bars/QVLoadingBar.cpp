/*
 * Maps a value in a range to a fraction and brings a set of independent fills to it at the same
 * time. The start and end of each fill's position and scale are worked out once, at construction,
 * and its animation picks the point between them. setValue leads to setPercent, which calls each
 * fill's animation with a shared completion that counts the arrivals. Animated changes end in
 * animate, where distance and speed become a time.
 */
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/bars/FillStart.hpp"

namespace qv {
namespace {

using Travel = QVLoadingBar::Travel;

// A direction of 0 gives the greater scale at both ends, so that axis never changes. A positive
// one goes from least to most, and a negative one from most to least.
Travel scaleTravel(double direction, double least, double most) {
    return {direction > 0 ? least : most, direction < 0 ? least : most};
}

QVLoadingBar::Fill newFill(const QVLoadingBar::FillParams& own, const QVLoadingBar::Params& bar) {
    const auto image = requirePicture("ERROR : QVLoadingBar : Cant find fill image",
                                      [&] { return newImage(own.image); });
    const Vec2 way = bar.orientation;
    const Vec2 start = fillStartShift(way, {image->contentWidth(), image->contentHeight()});
    // With a start of -100, a left inset of 10 and a right inset of 5, x runs from -110 to 5 and
    // is -52.5 at half. The fill's own settings win over the bar's.
    return {.image = image,
            .speed = own.speed,
            .animation = own.animation.value_or(bar.animation),
            .x = {start.x - own.fillInsetLeft.value_or(bar.fillInsetLeft),
                  own.fillInsetRight.value_or(bar.fillInsetRight)},
            .y = {start.y - own.fillInsetTop.value_or(bar.fillInsetTop),
                  own.fillInsetBottom.value_or(bar.fillInsetBottom)},
            .xScale = scaleTravel(way.x, own.minXScale.value_or(bar.minXScale),
                                  own.maxXScale.value_or(bar.maxXScale)),
            .yScale = scaleTravel(way.y, own.minYScale.value_or(bar.minYScale),
                                  own.maxYScale.value_or(bar.maxYScale))};
}

Mask placedMask(const std::string& file, const QVLoadingBar::MaskProperties& place) {
    Mask mask = loadScaledMask(file);
    mask.x = place.maskX;
    mask.y = place.maskY;
    mask.rotation = place.maskRotation;
    // The scale is multiplied, not replaced, because the loaded mask already has one of its own.
    mask.scaleX *= place.maskScaleX;
    mask.scaleY *= place.maskScaleY;
    return mask;
}

}  // namespace

QVLoadingBar::QVLoadingBar(const Params& params)
    : minValue(params.minValue),
      maxValue(params.maxValue),
      speed(params.speed),
      transition(params.transition),
      fillAnchor(params.fillReferencePoint
                     ? convertReferencePointConstantsToAnchor(*params.fillReferencePoint)
                     : Vec2{params.fillAnchorX, params.fillAnchorY}) {
    if (params.backgroundImage) background_ = put(newImage(*params.backgroundImage), 0, 0);
    // The fill anchor must be set by now, as it is in the initialiser list, since addFills gives
    // it to the images.
    addFills(params);
    if (params.foregroundImage) foreground_ = put(newImage(*params.foregroundImage), 0, 0);
    setPosition(params.x.value_or(centerX()), params.y.value_or(screenTop()));
    setValue(params.initialValue);
}

void QVLoadingBar::addFills(const Params& params) {
    const auto fillGroup = add<Group>();
    // The offset goes on an inner group and the mask on the outer one, so the offset shifts the
    // fills without moving the mask.
    const auto images = fillGroup->put(make<Group>(), params.fillOffsetX, params.fillOffsetY);
    for (const FillParams& fill : params.fillImages) {
        fills_.push_back(newFill(fill, params));
        images->put(fills_.back().image, 0, 0)->setAnchor(fillAnchor);
    }
    if (!params.mask.empty()) fillGroup->setMask(placedMask(params.mask, params.maskProperties));
}

void QVLoadingBar::setValue(double value, bool animated, Action onComplete) {
    // An empty range would divide by zero below.
    if (minValue == maxValue) {
        value_ = 0;
        return setPercent(0);
    }
    value_ = value;
    // In a range from 0 to 100, 25 gives 0.25. The absolute value also serves a reversed range:
    // from 100 to 0, 25 gives 0.75.
    setPercent(std::abs((value - minValue) / (minValue - maxValue)), animated,
               std::move(onComplete));
}

void QVLoadingBar::setPercent(double percent, bool animated, Action onComplete) {
    percent_ = percent;
    // Each fill gets a copy of this action, so the count is shared through a pointer. It starts at
    // the full number of fills, so one that arrives at once cannot finish the change while others
    // are still to start.
    const Action done = [underWay = std::make_shared<std::size_t>(fills_.size()),
                         onComplete = std::move(onComplete)] {
        if (--*underWay == 0) callIfSet(onComplete);
    };
    for (const Fill& fill : fills_) {
        if (fill.animation) {
            fill.animation(*this, fill, percent, animated, done);
        } else {
            // A fill without an animation counts as arrived, or the count would never reach 0.
            done();
        }
    }
}

void QVLoadingBar::animationMove(QVLoadingBar& bar, const Fill& fill, double percent, bool animated,
                                 Action done) {
    // The anchor is public and may have changed since the last call, so it is applied again each
    // time.
    fill.image->setAnchor(bar.fillAnchor);
    const Vec2 target{fill.x.at(percent), fill.y.at(percent)};
    if (!animated) {
        fill.image->setPosition(target);
        done();
    } else if (fill.speed != 0) {
        bar.animate(fill, {.x = target.x, .y = target.y},
                    (target - fill.image->position()).length(), std::move(done));
    }
}

void QVLoadingBar::animationScale(QVLoadingBar& bar, const Fill& fill, double percent,
                                  bool animated, Action done) {
    DisplayObject& image = *fill.image;
    image.setAnchor(bar.fillAnchor);
    const Vec2 target{fill.xScale.at(percent), fill.yScale.at(percent)};
    if (!animated) {
        image.setScale(target.x, target.y);
        return done();
    }
    // Turns the change of scale into content units, so that speed means the same as for a moving
    // fill. An image 200 wide that goes from 0.25 to 0.75 grows by 100.
    const Vec2 growth{image.width() * (target.x - image.xScale()),
                      image.height() * (target.y - image.yScale())};
    bar.animate(fill, {.xScale = target.x, .yScale = target.y}, growth.length(), std::move(done));
}

void QVLoadingBar::animate(const Fill& fill, TransitionParams target, double distance,
                           Action done) {
    // Without a speed to go by, the fill arrives in the next frame.
    const double pace = speed * fill.speed;
    target.time = Millis(pace > 0 ? distance / pace : 0);
    target.transition = transition;
    target.onComplete = std::move(done);
    startTransition(ownTweens().to(fill.image, std::move(target)));
}

}  // namespace qv

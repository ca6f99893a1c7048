/*
 * Adds a counting number to a life bar. The label's format is worked out once at construction,
 * with the total fixed and the value left open. Each change of value then starts a count on the
 * label, timed by how far and how fast the bar travels. Stopping, pausing and resuming reach both
 * the label and the bar, so neither runs on alone.
 */
#include "qvlibrary/widgets/bars/LabeledLifeBar.hpp"

#include <fmt/printf.h>

#include "qvlibrary/style/text/ValueFormat.hpp"

namespace qv {
namespace {

constexpr Millis kLabeledStepTime = 200ms;

/// The label counts this much faster than the bar moves.
constexpr double kCountingLead = 1.5;

// Works on a copy, ahead of the base constructor, and fills in only what the caller left out.
QVLifeBar::Params withLabeledDefaults(QVLifeBar::Params bar) {
    if (!bar.mask) {
        bar.mask = require<QVLifeBarConfig>().generalResourcesFolder + "mask_loading_bar";
    }
    if (!bar.animationTime) bar.animationTime = kLabeledStepTime;
    return bar;
}

/// The label's format, with the total written in and the value still open.
std::string valueFormatOf(const LabeledLifeBar::Params& params) {
    // Stands in for the value while the label format is filled in, then gives way to the value's
    // own format. With "%s of %s%%", a total of "100" and "%d" for the value, the result is "%d of
    // 100%%".
    constexpr char kMark[] = "\x01";
    const std::string total = formatValue(params.totalLabelFormat, params.totalValue);

    // The text becomes a format again, so its own percent signs are doubled.
    std::string format;
    for (const char character : fmt::sprintf(params.labelFormat, kMark, total)) {
        if (character == kMark[0]) {
            format += params.valueLabelFormat;
        } else {
            format.append(character == '%' ? 2 : 1, character);
        }
    }
    return format;
}

}  // namespace

LabeledLifeBar::LabeledLifeBar(const Params& params) : QVLifeBar(withLabeledDefaults(params.bar)) {
    // The base is complete by now, so the label starts at the bar's own value.
    label_ = put(newUpdatableText({.text = {.style = params.labelStyle,
                                            .x = params.labelOffset.x,
                                            .y = params.labelOffset.y,
                                            .anchorX = params.anchorX,
                                            .anchorY = params.anchorY,
                                            .referencePoint = params.labelReferencePoint},
                                   .value = value(),
                                   .stringFormat = valueFormatOf(params)}));
}

void LabeledLifeBar::stop() {
    label_->stop();
    QVLifeBar::stop();
}

void LabeledLifeBar::pause() {
    label_->pause();
    QVLifeBar::pause();
}

void LabeledLifeBar::resume() {
    label_->resume();
    QVLifeBar::resume();
}

void LabeledLifeBar::onValueChange(double value, bool animated) {
    // value() must still give the old value here, or the change would come out as zero. Without
    // animation the time is zero, and the label jumps in one step.
    label_->setValue(value, animated ? countingTime(value - this->value()) : Millis{});
}

Millis LabeledLifeBar::countingTime(double change) const {
    // A speed of zero gives no time to derive, so the fixed step time serves; the next check
    // avoids dividing by zero.
    if (params().speed == 0) return kLabeledStepTime;
    if (params().barValue == 0) return {};
    // The part of the full travel that this change covers. With a travel of 200 for a barValue of
    // 100, a change of -50 covers 100; at speed 0.5 the count takes 100 / 0.75, about 133 ms. The
    // length drops the sign, so losses and gains take equally long.
    const Vec2 travel = (positionAt(1) - positionAt(0)) * (change / params().barValue);
    return Millis(travel.length() / (params().speed * kCountingLead));
}

}  // namespace qv

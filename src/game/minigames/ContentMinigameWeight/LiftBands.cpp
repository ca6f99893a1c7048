/*
 * Keeps three bands round a fixed centre, as the ranges a release is judged by and as the
 * rectangles on the screen. Both are worked out afresh from perfectSize_, so narrowing has to
 * change that size first and rebuild the rectangles after it. A larger y is lower on the screen,
 * which is why each top is a subtraction.
 */
#include "game/minigames/ContentMinigameWeight/LiftBands.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {
namespace {

constexpr double kGoodToPerfectRatio = 2.3;
constexpr double kPerfectSizeDecrease = 0.65;
constexpr double kLeastPerfectSize = 1;

constexpr Color kGoodColor{1, 0.84, 0, 0.5};
constexpr Color kPerfectColor{0, 0.8, 0.05, 0.5};

}  // namespace

LiftBands::LiftBands() : centerPosition_(centerY() - 30), badBottomTreshold_(centerY() + 15) {
    updateRects();
}

double LiftBands::goodSize() const {
    return perfectSize_ * kGoodToPerfectRatio;
}

LiftBands::Verdict LiftBands::checkPosition(double y) const {
    const double perfectTop = centerPosition_ - perfectSize_ / 2;
    const double perfectBottom = centerPosition_ + perfectSize_ / 2;
    // Has to be asked first, since a y this low would also pass the test for a miss below.
    if (y > badBottomTreshold_) return Verdict::tooEarly;
    if (y > perfectBottom + goodSize() || y <= perfectTop - goodSize()) return Verdict::missed;
    return y > perfectTop && y <= perfectBottom ? Verdict::perfect : Verdict::good;
}

void LiftBands::updatePositions() {
    // The 17th call reaches the floor: 12 - 17 * 0.65 is 0.95, which is raised to 1 and leaves
    // yellow bands of 2.3 each.
    perfectSize_ = std::max(perfectSize_ - kPerfectSizeDecrease, kLeastPerfectSize);
    updateRects();
}

void LiftBands::updateRects() {
    removeChildren();
    const double goodTop = centerPosition_ - perfectSize_ / 2 - goodSize();
    const double perfectTop = centerPosition_ - perfectSize_ / 2;
    const double goodBottom = centerPosition_ + perfectSize_ / 2;
    const double stripTop = goodBottom + goodSize();
    const auto addBand = [this](double top, double height) {
        return add<Rect>(centerX(), top + height / 2, screenWidth(), height);
    };
    addBand(goodTop, goodSize())->setFillColor(kGoodColor);
    addBand(perfectTop, perfectSize_)->setFillColor(kPerfectColor);
    addBand(goodBottom, goodSize())->setFillColor(kGoodColor);
    addBand(stripTop, badBottomTreshold_ - stripTop)->setVisible(false);
}

}  // namespace game

#include "game/minigames/ContentMinigameWeight/LiftBands.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {
namespace {

constexpr double kGoodToPerfectRatio = 2.3;
constexpr double kPerfectSizeDecrease = 0.65;
constexpr double kLeastPerfectSize = 1;

constexpr Color kGoodColor{1, 0.84, 0, 0.5};
constexpr Color kPerfectColor{0, 0.8, 0.05, 0.5};

/// Lies under the bands, whose yellow would turn green over the sea.
constexpr Color kVeilColor{1, 1, 1, 0.6};
constexpr Color kEdgeColor = Color::bytes(58, 29, 59);
constexpr double kEdgeWidth = 1;

}  // namespace

LiftBands::LiftBands() : centerPosition_(centerY() - 30), badBottomTreshold_(centerY() + 15) {
    goodBands_ = add<Group>();
    perfectBand_ = add<Rect>(centerX(), centerPosition_, screenWidth(), perfectSize_);
    perfectBand_->setFillColor(kPerfectColor);
    updateRects();
}

double LiftBands::goodSize() const {
    return perfectSize_ * kGoodToPerfectRatio;
}

LiftBands::Verdict LiftBands::checkPosition(double y) const {
    const double perfectTop = centerPosition_ - perfectSize_ / 2;
    const double perfectBottom = centerPosition_ + perfectSize_ / 2;
    if (y > badBottomTreshold_) return Verdict::tooEarly;
    if (y > perfectBottom + goodSize() || y <= perfectTop - goodSize()) return Verdict::missed;
    return y > perfectTop && y <= perfectBottom ? Verdict::perfect : Verdict::good;
}

void LiftBands::updatePositions() {
    perfectSize_ = std::max(perfectSize_ - kPerfectSizeDecrease, kLeastPerfectSize);
    updateRects();
}

void LiftBands::updateRects() {
    perfectBand_->setHeight(perfectSize_);
    goodBands_->removeChildren();
    const auto addBand = [this](double offset, double height, const Color& color) {
        goodBands_->add<Rect>(centerX(), centerPosition_ + offset, screenWidth(), height)
            ->setFillColor(color);
    };
    const double wholeSize = perfectSize_ + 2 * goodSize();
    addBand(0, wholeSize, kVeilColor);
    for (const double side : {-1, 1}) {
        addBand(side * (wholeSize + kEdgeWidth) / 2, kEdgeWidth, kEdgeColor);
    }
    const double goodOffset = (perfectSize_ + goodSize()) / 2;
    addBand(-goodOffset, goodSize(), kGoodColor);
    addBand(goodOffset, goodSize(), kGoodColor);
}

}  // namespace game

/*
 * Makes an endless course out of six tyres and a fixed number of background strips. The track
 * itself slides down, and when a slide ends, the tyre and the strips that have left at the foot
 * are laid again above the rest. tireIndex_ walks round the ring of tyres: it marks the one to
 * tap, and the one before it is the dimmed, passed one. Positions are in the track's own
 * coordinates, so a new place at the top has to allow for scrollY_.
 */
#include "game/minigames/ContentMinigameTires/TireTrack.hpp"

#include <fmt/format.h>

#include "engine/base/Random.hpp"
#include "game/minigames/ContentMinigameTires/ContentMinigameTiresStylesheet.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace game {
namespace {

using ContentMinigameTiresStylesheet::sheet;

constexpr double kTireOffsetY = 110;
constexpr double kPassedAlpha = 0.6;
constexpr double kClockRise = 30;
constexpr Millis kScrollTime = 150ms;

constexpr Size kTile{99.75, 55.75};
constexpr double kTileOverlap = 6;
constexpr int kSpareStrips = 3;

double laneX(Side side) {
    return (centerX() + (side == Side::left ? screenLeft() : screenRight())) / 2;
}

}  // namespace

TireTrack::TireTrack(const std::string& tireImage, double mainRow) : mainRow_(mainRow) {
    addBackground();
    // The first tyre starts one row below the main row, as the passed one; the second lies on it,
    // since tireIndex_ begins at 1, and four wait above.
    double y = mainRow + kTireOffsetY;
    for (Tire& tire : tires_) {
        tire.group = add<Group>();
        tire.group->put(newImage(sheet.frame(tireImage)), 0, 0);
        lay(tire, y);
        y -= kTireOffsetY;
    }
    passed().group->setAlpha(kPassedAlpha);
}

void TireTrack::addBackground() {
    const int strips = static_cast<int>(std::ceil(screenHeight() / kTile.height)) + kSpareStrips;
    const Tiling tiling{.horizontalTiles = static_cast<int>(std::ceil(screenWidth() / kTile.width)),
                        .tileOffsetX = -kTileOverlap};
    for (int k = 1; k <= strips; ++k) {
        const auto strip = put(make<Group>(), centerX(), screenBottom() - (k - 1) * kTile.height);
        const auto tile = sheet.frame(fmt::format("tile0{}", k % 4 + 1));
        strip->put(newTiledImage({.image = tile, .tiling = tiling}), 0, 0);
        backgroundStrips_.push_back(strip);
    }
}

void TireTrack::lay(Tire& tire, double y) {
    tire.side = require<Random>().uniform() < 0.5 ? Side::left : Side::right;
    tire.group->setPosition(laneX(tire.side), y);
}

void TireTrack::addTimeBonus() {
    Tire& tire = passed();
    tire.clock = tire.group->put(newImage(sheet.frame("time_feedback01")), 0, -kClockRise);
    tire.group->toFront();
}

bool TireTrack::removeTimeBonus() {
    Ref<DisplayObject>& clock = tires_[tireIndex_].clock;
    if (!clock) return false;
    removeAndReset(clock);
    return true;
}

void TireTrack::move(TransitionControls& tweens) {
    // Both tyres are looked up before tireIndex_ moves on, as passed and current depend on it.
    Tire& leaving = passed();
    leaving.group->setAlpha(1);
    current().group->setAlpha(kPassedAlpha);
    tireIndex_ = (tireIndex_ + 1) % tires_.size();

    scrollY_ += kTireOffsetY;
    // Worked out now, since another tap can raise scrollY_ before this slide ends. On the first
    // move it is mainRow_ - 550, which the slide of 110 brings to four rows above the main row.
    const double top = mainRow_ - scrollY_ - static_cast<double>(tires_.size() - 2) * kTireOffsetY;
    const auto recycle = [this, &leaving, top] {
        recycleStrips();
        lay(leaving, top);
    };
    tweens.transitionTo(*this, {.y = scrollY_, .time = kScrollTime, .onComplete = recycle});
}

void TireTrack::recycleStrips() {
    // A slide of 110 is nearly two strips of 55.75, so more than one can be due: one after the
    // first move, two after the second.
    while (y() + backgroundStrips_.front()->y() > screenBottom() + kTile.height) {
        const Ref<Group> lowest = backgroundStrips_.front();
        lowest->setY(backgroundStrips_.back()->y() - kTile.height);
        backgroundStrips_.pop_front();
        backgroundStrips_.push_back(lowest);
    }
}

void TireTrack::addHole() {
    const Side other = currentSide() == Side::left ? Side::right : Side::left;
    put(newImage(sheet.frame("hole")), laneX(other), current().group->y());
}

}  // namespace game

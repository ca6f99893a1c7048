/*
 * Keeps the hint picture on the side whose turn it is, so that the picture and the accepted side
 * change together.
 */
#include "game/minigames/frame/TapHint.hpp"

#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

constexpr double kSideMargin = 20;
constexpr double kBottomMargin = 80;

}  // namespace

TapHint::TapHint() {
    // The image goes in first, because showOn measures the group to place it.
    put(newImage(MinigameStylesheet::runSheet.frame("bt_press_notpressed")));
    showOn(next_);
}

bool TapHint::accept(Side side) {
    if (side != next_) return false;
    showOn(side == Side::left ? Side::right : Side::left);
    return true;
}

void TapHint::showOn(Side side) {
    next_ = side;
    // A hint 100 wide is placed 70 from the edge.
    const double inset = kSideMargin + width() / 2;
    setPosition(side == Side::left ? screenLeft() + inset : screenRight() - inset,
                screenBottom() - kBottomMargin - height() / 2);
}

}  // namespace game

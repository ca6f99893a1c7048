/*
 * Builds a bar from three stacked images and turns the content's vertical position into the bar's
 * own. The bar's parent has its origin in the middle of the view, so `setOffset` counts from half
 * a height above it.
 */
#include "qvlibrary/widgets/scrollview/ScrollBar.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Transition.hpp"

namespace qv {
namespace {

constexpr double kFullLength = 100;
constexpr double kMinLength = 24;

}  // namespace

// A view of 480 over a scroll height of 960 gives a length of 100 * 480 / 960 = 50; over 4800 it
// would give 10, so the minimum of 24 holds.
ScrollBar::ScrollBar(const ScrollViewOptions& view)
    : viewHeight_(view.height),
      scrollHeight_(view.scrollHeight),
      length_(std::max(kFullLength * viewHeight_ / scrollHeight_, kMinLength)) {
    const auto& theme = require<ScrollBarTheme>();
    const ScrollBarOptions& own = view.scrollBarOptions;
    const auto sheet = own.sheet ? own.sheet : theme.sheet.load();
    double y = 0;
    const auto stack = [&](std::optional<int> frame, const std::string& name, double height) {
        const auto piece = add<Image>(sheet, frame ? *frame : sheet->indexOf(name));
        piece->setSize(theme.frameSize.width, height);
        piece->setAnchor(1, 0);
        // Each piece starts where the one before ended: with a length of 50 and caps of 4, at 0, 4
        // and 46.
        piece->setY(std::exchange(y, y + height));
    };
    const double cap = theme.frameSize.height;
    stack(own.topFrame, theme.topFrame, cap);
    stack(own.middleFrame, theme.middleFrame, length_ - 2 * cap);
    stack(own.bottomFrame, theme.bottomFrame, cap);

    setX(view.width / 2);
    toStart();
    setAlpha(0);
}

void ScrollBar::follow(double contentY) {
    if (contentY >= 0 || -contentY >= scrollHeight_) return;
    // For a view of 480, a scroll height of 960 and a length of 50, content at -240 is half way,
    // which gives 0.5 * 430 = 215.
    setOffset(-contentY / (scrollHeight_ - viewHeight_) * (viewHeight_ - length_));
}

void ScrollBar::toStart() {
    setOffset(0);
}

void ScrollBar::toEnd() {
    setOffset(viewHeight_ - length_);
}

void ScrollBar::setOffset(double fromTop) {
    setY(-viewHeight_ / 2 + fromTop);
}

void ScrollBar::show() {
    // Dropping the tween keeps a fade under way from lowering the alpha again.
    fade_.reset();
    setAlpha(1);
}

void ScrollBar::fadeOut() {
    // Repeated calls leave a fade that has begun to run on.
    if (!fade_) fade_ = tweenTo(*this, {.alpha = 0, .time = 400ms, .easing = easing::outQuad});
}

}  // namespace qv

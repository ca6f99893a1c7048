/*
 * Builds every step's panels at once and shows them one at a time. The constructor puts an
 * invisible touch catcher over the visible area and queues the step groups in `elements_` with the
 * first one visible. The end of a touch calls `showNext`, which drops the front group and reveals
 * the next, or removes the overlay after the last.
 */
#include "game/ui/Tutorial.hpp"

#include "engine/display/Shapes.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {
namespace {

void dim(Group& group, const Bounds& area) {
    // A control at the screen's edge leaves no room on that side, so the panel there is left out.
    if (area.width() <= 0 || area.height() <= 0) return;
    group.add<Rect>(area)->setFillColor(Colors::Black.withAlpha(0.8));
}

Ref<Group> newStep(const Tutorial::Step& step) {
    auto group = make<Group>();

    // The panels reach a little under the outline, so that no seam shows.
    const double left = step.x - 0.49 * step.width;
    const double right = step.x + 0.49 * step.width;
    const double top = step.y - 0.49 * step.height;
    const double bottom = step.y + 0.49 * step.height;
    dim(*group, {screenLeft(), screenTop(), screenRight(), top});
    dim(*group, {screenLeft(), bottom, screenRight(), screenBottom()});
    // The side panels stop at `top` and `bottom`, because overlapping translucent panels would
    // look darker.
    dim(*group, {screenLeft(), top, left, bottom});
    dim(*group, {right, top, screenRight(), bottom});

    const auto outline = group->add<Rect>(step.x, step.y, step.width, step.height);
    outline->setFillColor(Colors::Black.withAlpha(0));
    outline->setStrokeColor(Colors::Yellow);
    outline->setStrokeWidth(3);

    const TextStyle style{kLightFont, 15, Colors::Yellow};
    group->put(newText({.style = style, .label = step.label.text}), step.label.x, step.label.y);
    return group;
}

}  // namespace

Tutorial::Tutorial(const std::vector<Step>& steps) {
    if (steps.empty()) return;

    const auto catcher = add<Rect>(require<QVScreenDimensions>().visible());
    catcher->setVisible(false);
    catcher->setHitTestable(true);
    touches_ = catcher->touch.listen([this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::ended) showNext();
        return true;
    });

    for (const Step& step : steps) {
        elements_.push_back(put(newStep(step)));
        // The size is 1 just after the first push, so later steps start hidden.
        elements_.back()->setVisible(elements_.size() == 1);
    }
}

void Tutorial::showNext() {
    if (elements_.empty()) return;
    elements_.front()->removeSelf();
    elements_.pop_front();
    if (elements_.empty()) {
        // This comes last, since it may release the overlay.
        removeSelf();
    } else {
        elements_.front()->setVisible(true);
    }
}

}  // namespace game

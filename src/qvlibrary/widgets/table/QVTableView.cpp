/*
 * Moves a list of rows by touch: a press stops the list, a drag scrolls it, and a release flings
 * it and may count as a tap. A single frame connection, motion_, measures speed_ while a finger is
 * down and carries the list on afterwards; past an end it gives way to tween_, which bounces the
 * rows back. Positions go through listItems_->scroll, which also recycles the rows. Rows made by
 * newListItem find their list through CurrentTableView at each touch, and SelectionMode decides
 * whether a highlight outlives its tap.
 */
#include "qvlibrary/widgets/table/QVTableView.hpp"

#include "engine/display/Stage.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace qv {
namespace {

constexpr double kTapDistance = 10;
// Applied once a frame: a speed of 1 needs 44 frames to fall below kRestSpeed.
constexpr double kFriction = 0.9;
constexpr double kRestSpeed = 0.01;
constexpr double kReturnSpeed = 100;
constexpr Millis kBounceTime = 400ms;

/// The first step that is more than 100 ms after the press.
constexpr Millis kHighlightDelay = 101ms;

/// Shared by every list. The rest of a list's touch and motion is its own, so that building a
/// second list does not make the first one's handlers move the second.
struct SelectionMode {
    bool on = false;
};

/// The list that rows made on their own belong to.
struct CurrentTableView {
    // Weak, so that this entry does not keep a list alive.
    std::weak_ptr<QVTableView> list;
};

}  // namespace

QVTableView::QVTableView(Params params) : listItems_(add<TableRows>(std::move(params))) {
    setY(listItems_->params().top);
    for (const auto& row : listItems_->rows()) {
        // A strong reference, held by a handler on the row itself, would keep the row alive.
        rowTouches_ += row->touch.listen([this, row = std::weak_ptr(row)](const TouchEvent& event) {
            const auto held = row.lock();
            return held && onRowTouch(held, event);
        });
    }
}

Ref<QVTableView> QVTableView::newList(Params params) {
    auto list = make<QVTableView>(std::move(params));
    require<CurrentTableView>().list = list;
    return list;
}

Ref<TableRow> QVTableView::newListItem(const TableRowLook& look, const Ref<DisplayObject>& content,
                                       int id, std::function<bool(const TouchEvent&)> onRelease) {
    auto row = make<TableRow>(look, content, id);
    row->onRelease = std::move(onRelease);
    row->touch.add([row = std::weak_ptr(row)](const TouchEvent& event) {
        // Looked up at each touch, so a row made earlier follows whichever list newList made last.
        // With that list gone, the touch is left unhandled.
        const auto list = require<CurrentTableView>().list.lock();
        const auto held = row.lock();
        return list && held && list->onRowTouch(held, event);
    });
    return row;
}

void QVTableView::enableSelected() {
    require<SelectionMode>().on = true;
}

void QVTableView::cleanUp() {
    rowTouches_.clear();
    motion_.disconnect();
    highlightDelay_.cancel();
    tween_.cancel();
    press_.reset();
    listItems_->clear();
}

bool QVTableView::onRowTouch(const Ref<TableRow>& row, const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        press(row, event);
    } else if (press_ && press_->row == row.get()) {
        if (event.isOver()) return release(row, event);
        drag(event.y);
    }
    // Touches of a row other than the pressed one are swallowed as well.
    return true;
}

void QVTableView::press(const Ref<TableRow>& row, const TouchEvent& event) {
    require<Stage>().setFocus(*row, event.id);
    press_ = Press{.row = row.get(), .startY = event.y, .lastY = event.y};
    speed_ = 0;
    returning_ = false;
    tween_.cancel();
    // Takes the place of a running fling in motion_.
    trackVelocity();
    if (row->canHighlight()) {
        highlightDelay_ = Timer(kHighlightDelay, [this, row = std::weak_ptr(row)] {
            if (const auto held = row.lock()) highlight(held);
        });
    }
}

void QVTableView::drag(double touchY) {
    dropPassingHighlight();
    const double step = touchY - std::exchange(press_->lastY, touchY);
    const double y = listItems_->y();
    const bool atAnEnd = (listItems_->hasFirstRow() && y > listItems_->params().top) ||
                         (listItems_->hasLastRow() && y < listItems_->params().bottom);
    // Where atAnEnd holds, the rows follow at half the pace: a step of 10 moves them 5.
    listItems_->scroll(y + (atAnEnd ? step / 2 : step));
}

bool QVTableView::release(const Ref<TableRow>& row, const TouchEvent& event) {
    // Has to come before press_ is cleared. A finger that ends 9 units above or below its start
    // can still tap, one that ends 10 away cannot.
    const bool tapped = row->contentBounds().contains(event.position()) &&
                        std::abs(event.y - press_->startY) < kTapDistance;
    press_.reset();
    require<Stage>().releaseFocus(event.id);
    // The fling inherits the speed_ that the drag's frame handler measured last.
    startFling(event.time);

    const auto onRelease = row->onRelease ? row->onRelease : listItems_->params().onRelease;
    // Also the first tap, when no row was highlighted before, highlights the tapped row.
    if (tapped) highlight(row);
    const bool handled = tapped && onRelease ? onRelease(event) : true;
    // Comes after the callback, so one that calls enableSelected keeps the highlight of this very
    // tap.
    dropPassingHighlight();
    return handled;
}

// The highlight follows the record, not the row object, so that a recycled row does not carry it
// to another record.
void QVTableView::highlight(const Ref<TableRow>& row) {
    if (const auto loose = std::exchange(looseHighlight_, {}).lock()) loose->setHighlighted(false);
    // A row from newListItem is not among the list's rows. It is lit directly and remembered in
    // looseHighlight_, while the list's own highlight is cleared, so the two kinds are not lit
    // together.
    const bool own = std::ranges::find(listItems_->rows(), row) != listItems_->rows().end();
    listItems_->highlight(own ? std::optional(row->id()) : std::nullopt);
    if (own) return;
    row->setHighlighted(true);
    looseHighlight_ = row;
}

void QVTableView::dropPassingHighlight() {
    // The pending delay is cancelled even in selection mode, or a drag would still light the row.
    highlightDelay_.cancel();
    if (require<SelectionMode>().on) return;
    listItems_->highlight(std::nullopt);
    if (const auto loose = std::exchange(looseHighlight_, {}).lock()) loose->setHighlighted(false);
}

void QVTableView::trackVelocity() {
    motion_ = require<Frames>().enterFrame.listen(
        [this, time = launchTime(), y = listItems_->y()](const FrameEvent& frame) mutable {
            // A frame no later than the last reading is skipped, which avoids dividing by zero. A
            // move of 24 units in 16 ms gives 1.5.
            if (frame.time > time) speed_ = (listItems_->y() - y) / (frame.time - time).count();
            time = frame.time;
            y = listItems_->y();
        });
}

void QVTableView::scrollTo(double y) {
    if (listItems_->rows().empty()) return;
    yVal_ = y;
    // Positive, so the rows move down, towards the first one.
    speed_ = kReturnSpeed;
    returning_ = true;
    tween_.cancel();
    startFling(launchTime());
}

void QVTableView::startFling(Millis now) {
    motion_ = require<Frames>().enterFrame.listen([this, now](const FrameEvent& frame) mutable {
        scrollList(frame.time - std::exchange(now, frame.time));
    });
}

void QVTableView::scrollList(Millis elapsed) {
    // There is no return here: the rest still runs once without speed, so a list let go past its
    // start still bounces back.
    if (std::abs(speed_) < kRestSpeed) {
        speed_ = 0;
        motion_.disconnect();
    }
    // At 100 units a millisecond, the way back would throw the rows far past the start before
    // the bounce; so it keeps its speed, without friction, and stops one row past the start.
    if (!returning_) speed_ *= kFriction;

    const Params& params = listItems_->params();
    // From -100 at 1.8 units a millisecond, a frame of 16 ms leads to -71.2, which is floored to
    // -72.
    double y = std::floor(listItems_->y() + speed_ * elapsed.count());
    if (returning_) y = std::min(y, params.rowSize);
    listItems_->scroll(y);

    // A view of 400 and a full height of 1000 give -600. With rows of 50, the bounce at the end
    // starts only below -625.
    const double endPosition = listItems_->viewSize() - listItems_->fullHeight();
    if (listItems_->hasFirstRow() && y > 0) {
        bounceTo(0);
    } else if (listItems_->hasLastRow() && y < 0) {
        if (endPosition > 0) bounceTo(0);
        if (endPosition < 0 && y < endPosition - params.rowSize / 2) {
            bounceTo(std::ceil(endPosition));
        }
    }
}

void QVTableView::bounceTo(double y) {
    speed_ = 0;
    returning_ = false;
    // The fling has to end before the tween starts, or both would set the position.
    motion_.disconnect();
    const auto scroll = [this](double value) { listItems_->scroll(value); };
    tween_ = Tween({.tracks = {trackBetween(listItems_->y(), y, scroll)},
                    .time = kBounceTime,
                    .easing = easing::outQuad});
}

}  // namespace qv

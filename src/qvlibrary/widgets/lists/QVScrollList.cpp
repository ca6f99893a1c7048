/*
 * Scrolls a row or column of items by moving the group that holds them, and focuses an item by
 * bringing its place to the list's centre. User-facing calls such as locking on the closest item,
 * stepping to a neighbour or adding an item to a list without inertia all end in `focusOnItem`,
 * which keeps the focused item and tells items when they gain or lose the focus.
 */
#include "qvlibrary/widgets/lists/QVScrollList.hpp"

#include "engine/display/Transition.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

void tell(DisplayObject& item, FocusEvent::Phase phase) {
    // Other display objects may be items too; they are passed over.
    if (const auto* listener = dynamic_cast<const FocusableItem*>(&item)) {
        listener->focus.emit({.phase = phase, .target = &item});
    }
}

}  // namespace

QVScrollList::QVScrollList(LayoutAxis orientation, Params params)
    : items_(add<ScrollListItems>(orientation, std::move(params))),
      inertia_(*items_),
      touches_(items_->overlay().touch.listen(
          [this](const TouchEvent& event) { return onTouch(event); })) {
    items_->setPosition(center());
    if (const std::string& file = items_->params().scrollMaskFile; !file.empty()) {
        setMask(loadMask(file));
        mask()->x = center().x;
        mask()->y = center().y;
    }

    const Vec2 halfScreen{screenWidth() / 2, screenHeight() / 2};
    // Half a screen is loaded to either side before the first focus is set.
    items_->lazyLoadAll(halfScreen);
    items_->lazyLoadAll(-halfScreen);
    focusOnItem(items_->params().initialFocus);
}

Ref<QVScrollList> QVScrollList::newHorizontalScrollList(Params params) {
    return make<QVScrollList>(LayoutAxis::horizontal, std::move(params));
}

Ref<QVScrollList> QVScrollList::newVerticalScrollList(Params params) {
    return make<QVScrollList>(LayoutAxis::vertical, std::move(params));
}

std::vector<Ref<DisplayObject>> QVScrollList::getItems() const {
    std::vector<Ref<DisplayObject>> objects;
    for (const auto& entry : items_->items()) {
        objects.push_back(entry.object);
    }
    return objects;
}

void QVScrollList::focusOnItem(int number, FocusTime animated) {
    focusOnItem(*items_->itemNumbered(number), animated);
}

void QVScrollList::focusOnItem(DisplayObject& item, FocusTime animated) {
    // Keeps the item alive to the end, even if a listener told below removes it from the list.
    const auto held = item.ref();
    const auto* entry = items_->entryOf(item);
    // An item that has the focus is not moved or told again, so `dropFocus` has to come first if
    // it is to be centred anew.
    if (!entry || held == focusedItem_) return;
    // With the centre at 160 and the item at 100 in its group, the group goes to 60. Worked out
    // before `dropFocus`, since a listener might change the list and leave the entry dangling.
    Vec2 target = center() - entry->position;

    dropFocus();
    // Must run before the move, as it takes the distance from the present position: from 160 to 60
    // it is 100.
    items_->lazyLoadAll(items_->position() - target);
    if (inertial()) target = withinBorders(target);
    if (animated) {
        focusing_ = tweenTo(*items_, {.x = target.x, .y = target.y, .time = *animated});
    } else {
        focusing_ = {};
        items_->setPosition(target);
    }
    // Set before the item is told, so a listener that asks for the same focus again returns early.
    focusedItem_ = held;
    tell(item, FocusEvent::Phase::got);
}

Vec2 QVScrollList::withinBorders(Vec2 target) const {
    // Both borders are needed; with one missing the list can be moved freely.
    if (!items_->minBorder() || !items_->maxBorder()) return target;
    const LayoutAxis axis = items_->orientation();
    const auto originOn = [&](double border) {
        return along(axis, contentToLocal(onAxis(axis, border))) - items_->layoutStart();
    };
    const double atStart = originOn(*items_->minBorder());
    const double atEnd = originOn(*items_->maxBorder()) - along(axis, items_->size());
    const double wanted = along(axis, target);
    // Items 500 long between borders at 0 and 300, with a layout start of 0, may have their origin
    // from -200 to 0: 60 becomes 0 and -250 becomes -200. Items only 200 long give an end of 100,
    // beyond the start; the outer min then lets the start win, where std::clamp would be
    // undefined.
    return target + onAxis(axis, std::min(atStart, std::max(atEnd, wanted)) - wanted);
}

void QVScrollList::dropFocus() {
    // Emptied before the item is told, so its listener already finds no focus.
    const auto item = std::exchange(focusedItem_, nullptr);
    if (!item) return;
    lastFocus_ = item;
    tell(*item, FocusEvent::Phase::lost);
}

std::optional<int> QVScrollList::getClosestItem() const {
    const auto& entries = items_->items();
    if (entries.empty()) return std::nullopt;
    const auto distanceOf = [&](int slot) {
        const Vec2 place = entries[slot].position + items_->position();
        return std::abs(along(items_->orientation(), place - center()));
    };
    int closest = 0;
    // Stops at the first item that is farther away, which relies on the entries being in order
    // along the axis. A tie goes to the later one: distances 80, 20, 20, 90 give slot 2.
    while (closest + 1 < std::ssize(entries) && distanceOf(closest + 1) <= distanceOf(closest)) {
        ++closest;
    }
    return closest;
}

std::optional<int> QVScrollList::lockOnClosestItem() {
    const auto closest = getClosestItem();
    if (closest) focusOnItem(*items_->items()[*closest].object, true);
    return closest;
}

void QVScrollList::lockOnNextItem(int closest, bool forward) {
    const auto& entries = items_->items();
    const int next = closest + (forward ? 1 : -1);
    // There is no wrapping round: a step back from slot 0 gives -1 and does nothing.
    if (next >= 0 && next < std::ssize(entries)) focusOnItem(*entries[next].object, true);
}

void QVScrollList::alignWithMinBorder() {
    const Bounds bounds = items_->contentBounds();
    // A border that is not set falls back to the present edge, a shift of zero. With a left border
    // of 10 and an edge at -30, the items move by 40.
    items_->translate(items_->params().leftBorder.value_or(bounds.xMin) - bounds.xMin,
                      items_->params().topBorder.value_or(bounds.yMin) - bounds.yMin);
}

void QVScrollList::alignWithMaxBorder() {
    const Bounds bounds = items_->contentBounds();
    // The same for the far edges: a right border of 300 and an edge at 340 move the items by -40.
    items_->translate(items_->params().rightBorder.value_or(bounds.xMax) - bounds.xMax,
                      items_->params().bottomBorder.value_or(bounds.yMax) - bounds.yMax);
}

void QVScrollList::moveGroup(double dx, double dy) {
    // Only the part along the scroll axis counts, and a list without inertia ignores the call.
    if (inertial()) inertia_.moveGroup(along(items_->orientation(), Vec2{dx, dy}));
}

void QVScrollList::addItemToList(int index, int section, const Ref<DisplayObject>& item,
                                 bool animated, const ItemAnimation& animation) {
    items_->addItem(index, section, item, animated, animation);
    // Has to follow the insertion, because an item without an entry cannot take the focus.
    if (!inertial()) focusOnItem(*item);
}

void QVScrollList::addItemToList(int index, const Ref<DisplayObject>& item, bool animated,
                                 const ItemAnimation& animation) {
    addItemToList(index, 1, item, animated, animation);
}

void QVScrollList::removeItemFromList(int index, int section, bool animated,
                                      const ItemAnimation& animation) {
    items_->finishInsertion();
    const auto item = items_->find(index, section);
    if (!item) return;
    // Cleared without `dropFocus`, so the item hears of no loss and `lastFocus_` stays as it was.
    if (item == focusedItem_) focusedItem_ = nullptr;
    items_->removeItem(*item, animated, animation, lifetime().guard([this] {
        // A snap may have given the item the focus again while it was on its way out.
        if (focusedItem_ && !items_->entryOf(*focusedItem_)) focusedItem_ = nullptr;
        // Closes up on a neighbour once the item is gone; an empty list stays where it is.
        lockOnClosestItem();
    }));
}

void QVScrollList::removeItemFromList(int index, bool animated, const ItemAnimation& animation) {
    removeItemFromList(index, 1, animated, animation);
}

}  // namespace qv

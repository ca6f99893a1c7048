// The half of `ScrollListItems` that inserts and removes items after the list has been built.

#include "engine/display/Transition.hpp"
#include "qvlibrary/widgets/lists/ScrollListItems.hpp"

namespace qv {
namespace {

// The slides, the default scaling and both timers share this time, so the timers fire as the
// slides end.
constexpr Millis kEditTime = 250ms;

}  // namespace

void ScrollListItems::addItem(int index, int section, Ref<DisplayObject> item, bool animated,
                              const ItemAnimation& animation) {
    // An earlier insertion may still owe its renumbering, and slotFor compares numbers, so they
    // must be settled first.
    finishInsertion();
    Entry entry = measure(item, index, section);
    const int slot = slotFor(index, section);
    const bool endsSection = slot == std::ssize(items_) || items_[slot].section != section;
    const bool takesNumber = !endsSection && items_[slot].index == index;
    // Taken before shiftFrom, which moves the neighbour or the next header that this position is
    // measured from.
    const Vec2 position =
        endsSection ? placeAtEndOfSection(entry) : placeOnCornerOf(items_[slot], entry);

    shiftFrom(slot, section, stepOf(entry), animated);
    place(slot, std::move(entry), position);
    // Until this runs, the new item and the one it pushed back carry the same number, and find()
    // meets the new one first because its slot is lower. Inserting at 2 in 1, 2, 3 gives 1, 2, 2,
    // 3 and then 1, 2, 3, 4.
    bookkeeping_ = [=, this] {
        if (takesNumber) renumber(section, index, 1, item.get());
        fitOverlay();
    };
    if (!animated) return finishInsertion();

    insertionEnd_ = Timer(kEditTime, [this] { finishInsertion(); });
    if (animation) {
        animation(*item, [] {});
    } else {
        items_[slot].scaling = tweenFrom(*item, {.scale = 0, .time = kEditTime});
    }
}

void ScrollListItems::finishInsertion() {
    // Emptied before it is called, so the same renumbering cannot be done twice.
    callIfSet(std::exchange(bookkeeping_, {}));
}

int ScrollListItems::slotFor(int index, int section) const {
    // In a lazy list, a number at or below the lowest built one goes to the front of its section.
    const bool beforeAllBuilt = lazy_ && index <= lowestItemLoaded_;
    const auto next = std::ranges::find_if(items_, [&](const Entry& entry) {
        return entry.section > section ||
               (entry.section == section && (entry.index == index || beforeAllBuilt));
    });
    return static_cast<int>(next - items_.begin());
}

void ScrollListItems::removeItem(DisplayObject& item, bool animated, const ItemAnimation& animation,
                                 Action onSettled) {
    if (!animated) return closeGap(item, false, std::move(onSettled));

    const Entry* found = entryOf(item);
    if (!found) return;
    Entry& entry = items_[found - items_.data()];
    // The entry keeps its slot and its room while the animation plays, but find() now passes over
    // it.
    entry.leaving = true;
    const Action onComplete = lifetime().guard([this, weak = weakRefTo(item), onSettled] {
        if (const auto leaving = weak.lock()) closeGap(*leaving, true, onSettled);
    });
    if (animation) {
        animation(item, onComplete);
    } else {
        entry.scaling = tweenTo(item, {.scale = 0, .time = kEditTime, .onComplete = onComplete});
    }
}

void ScrollListItems::closeGap(const DisplayObject& item, bool animated, Action onSettled) {
    finishInsertion();
    const Entry* found = entryOf(item);
    if (!found) return;
    const int slot = static_cast<int>(found - items_.data());
    // Held here so that the object `item` refers to outlives the erase.
    const Entry gone = std::move(items_[slot]);
    items_.erase(items_.begin() + slot);
    gone.object->removeSelf();

    shiftFrom(slot, gone.section, -stepOf(gone), animated);
    // Removing 2 from 1, 2, 3, 4 turns the 3 and 4 that remain into 2 and 3.
    renumber(gone.section, gone.index, -1, nullptr);
    fitOverlay();
    if (animated && slot < std::ssize(items_)) {
        removalEnd_ = Timer(kEditTime, std::move(onSettled));
    } else {
        callIfSet(onSettled);
    }
}

void ScrollListItems::shiftFrom(int slot, int section, double distance, bool animated) {
    const auto shift = [&](Entry& entry) {
        // The resting place moves at once even when the object slides, so an edit made meanwhile
        // lays out from final places.
        entry.position += onAxis(axis_, distance);
        entry.slide = {};
        if (!animated) return entry.object->setPosition(entry.position);
        entry.slide = tweenTo(*entry.object,
                              {.x = entry.position.x, .y = entry.position.y, .time = kEditTime});
    };
    std::for_each(items_.begin() + slot, items_.end(), shift);
    for (Entry& header : headers_) {
        // The section's own header stands before its items and stays put.
        if (header.section > section) shift(header);
    }
}

void ScrollListItems::renumber(int section, int fromIndex, int change,
                               const DisplayObject* except) {
    for (Entry& entry : items_) {
        if (entry.section == section && entry.index >= fromIndex && entry.object.get() != except) {
            entry.index += change;
        }
    }
}

}  // namespace qv

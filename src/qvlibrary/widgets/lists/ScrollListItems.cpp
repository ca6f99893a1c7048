/*
 * Builds a list's items through the caller's callbacks and lays them out end to end along one
 * axis. The constructor builds them all or, in a lazy list, a first run from the initial focus on;
 * lazyLoad and itemNumbered then extend that run at either end. Each object is measured, given a
 * centre position and stored as an entry, and the touch overlay is fitted round the result. New
 * positions are derived from neighbouring entries, so the entries must stay in layout order.
 */
#include "qvlibrary/widgets/lists/ScrollListItems.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

constexpr double kLoadMargin = 100;

Bounds shifted(const Bounds& box, Vec2 by) {
    return {box.xMin + by.x, box.yMin + by.y, box.xMax + by.x, box.yMax + by.y};
}

void ensureInRange(int number, int count) {
    ensure(number >= 1 && number <= count, " Index out of bounds");
}

}  // namespace

ScrollListItems::ScrollListItems(LayoutAxis orientation, ScrollListParams params)
    : axis_(orientation),
      params_(std::move(params)),
      headerGroup_(add<Group>()),
      lazy_(!params_.disableLazy) {
    ensure(params_.numItems && params_.itemCallback && params_.centerX && params_.centerY,
           "Error: missing input arguments!");
    numItemsLoaded_ = lazy_ ? 0 : *params_.numItems;
    if (lazy_) {
        buildFirstScreenful();
    } else if (params_.sectionHeaderCallback && params_.sectionSizeCallback) {
        buildSections();
    } else {
        for (int index = 1; index <= *params_.numItems; ++index) {
            buildLast(index, 1);
        }
    }

    overlay_ = add<Rect>(Bounds{});
    overlay_->setVisible(false);
    overlay_->setHitTestable(true);
    fitOverlay();
}

std::optional<double> ScrollListItems::minBorder() const {
    return axis_ == LayoutAxis::horizontal ? params_.leftBorder : params_.topBorder;
}

std::optional<double> ScrollListItems::maxBorder() const {
    return axis_ == LayoutAxis::horizontal ? params_.rightBorder : params_.bottomBorder;
}

double ScrollListItems::offset() const {
    return along(axis_, Vec2{params_.xOffset, params_.yOffset});
}

const ScrollListItems::Entry* ScrollListItems::entryOf(const DisplayObject& item) const {
    const auto found =
        std::ranges::find(items_, &item, [](const Entry& entry) { return entry.object.get(); });
    return found == items_.end() ? nullptr : &*found;
}

Ref<DisplayObject> ScrollListItems::find(int index, int section) const {
    const auto found = std::ranges::find_if(items_, [&](const Entry& entry) {
        return entry.index == index && entry.section == section && !entry.leaving;
    });
    return found == items_.end() ? nullptr : found->object;
}

Ref<DisplayObject> ScrollListItems::itemAt(Vec2 contentPoint) const {
    for (const auto* entries : {&items_, &headers_}) {
        for (const Entry& entry : *entries) {
            if (entry.object->contentBounds().contains(contentPoint)) return entry.object;
        }
    }
    return nullptr;
}

ScrollListItems::Entry ScrollListItems::measure(Ref<DisplayObject> object, int index, int section) {
    ensure(object, "a scroll list needs a display object for every item and header");
    // At the origin, the bounds in the parent are the box round the object's own position, which
    // is what the entry has to hold.
    object->setPosition(0, 0);
    const Bounds box = object->boundsInParent().value_or(Bounds{});
    return {.object = std::move(object), .index = index, .section = section, .box = box};
}

void ScrollListItems::buildSections() {
    for (int section = 1; section <= *params_.numItems; ++section) {
        Entry header = measure(params_.sectionHeaderCallback(section), 0, section);
        const int count = params_.sectionSizeCallback(section);
        // This header is not in headers_ yet, so the call gives the end of the last item or, if
        // the section before is empty, the place after that section's header.
        header.position = onAxis(
            axis_, endOfSection(section - 1) + lengthOf(header) / 2 + params_.headerPreviousOffSet);
        headerGroup_->put(header.object, header.position.x, header.position.y);
        // Has to come before the items are built, as endOfSection measures the section's first
        // item from the last header.
        headers_.push_back(std::move(header));
        for (int index = 1; index <= count; ++index) {
            buildLast(index, section);
        }
    }
}

void ScrollListItems::buildFirstScreenful() {
    ensureInRange(params_.initialFocus, *params_.numItems);
    lowestItemLoaded_ = params_.initialFocus;
    for (int index = lowestItemLoaded_; index <= *params_.numItems; ++index) {
        // Not loadNext, because that fits the overlay, which the constructor adds only after this.
        buildLast(index, 1);
        ++numItemsLoaded_;
        const Bounds bounds = contentBounds();
        if (bounds.xMax > screenRight() || bounds.yMax > screenBottom()) break;
    }
}

void ScrollListItems::buildLast(int index, int section) {
    Entry entry = measure(params_.itemCallback(index, section), index, section);
    const Vec2 position = placeAtEndOfSection(entry);
    place(static_cast<int>(items_.size()), std::move(entry), position);
}

bool ScrollListItems::lazyLoad(Vec2 delta) {
    // Once every item has been built, this stays false for good.
    lazy_ = lazy_ && numItemsLoaded_ < *params_.numItems;
    const double move = along(axis_, delta);
    if (!lazy_ || move == 0) return false;

    const Bounds bounds = contentBounds();
    const Bounds& screen = require<QVScreenDimensions>().visible();
    if (farEdge(axis_, bounds) - move < farEdge(axis_, screen) + kLoadMargin &&
        lowestItemLoaded_ + numItemsLoaded_ <= *params_.numItems) {
        loadNext();
        return true;
    }
    if (nearEdge(axis_, bounds) - move > nearEdge(axis_, screen) - kLoadMargin &&
        lowestItemLoaded_ > 1) {
        loadPrevious();
        return true;
    }
    return false;
}

void ScrollListItems::lazyLoadAll(Vec2 delta) {
    while (lazyLoad(delta)) {
    }
}

Ref<DisplayObject> ScrollListItems::itemNumbered(int number) {
    if (lazy_) {
        ensureInRange(number, *params_.numItems);
        // Only as far as the number: building on to the last item would end lazy loading, and a
        // list built from a later item would then read the number as a position, another item.
        while (number >= lowestItemLoaded_ + numItemsLoaded_)
            loadNext();
        while (number < lowestItemLoaded_)
            loadPrevious();
    }
    // With 4 as the lowest built item, number 6 is in slot 2.
    const int slot = number - lowestItemLoaded_;
    ensureInRange(slot + 1, static_cast<int>(items_.size()));
    return items_[slot].object;
}

void ScrollListItems::loadNext() {
    // The built numbers form a run: a lowest of 4 with 3 loaded means 4 to 6, so the next is 7.
    buildLast(lowestItemLoaded_ + numItemsLoaded_, 1);
    ++numItemsLoaded_;
    fitOverlay();
}

void ScrollListItems::loadPrevious() {
    const int index = lowestItemLoaded_ - 1;
    Entry entry = measure(params_.itemCallback(index, 1), index, 1);
    const double step = stepOf(entry);
    const Vec2 onFirst =
        items_.empty() ? placeAtEndOfSection(entry) : placeOnCornerOf(items_.front(), entry);
    // Say the first item is 100 long and centred at 200, the new one is 60 long and the gap is 10.
    // Then onFirst is 180, and less the step of 70 the centre is 110: the new item covers 80 to
    // 140, and the first still starts at 150.
    place(0, std::move(entry), onFirst - onAxis(axis_, step));
    // Moves back by the same step, so that it still marks the start of the gap before the first
    // item while the other items keep their places.
    layoutStart_ -= step;
    lowestItemLoaded_ = index;
    ++numItemsLoaded_;
    fitOverlay();
}

double ScrollListItems::startOfHeader(const Entry& header) const {
    // Undoes the sum in buildSections: a header 40 long that follows an end at 0 with an offset of
    // 10 is centred at 30, and 30 - 20 - 10 gives 0 again.
    return along(axis_, header.position) - lengthOf(header) / 2 - params_.headerPreviousOffSet;
}

double ScrollListItems::endOfSection(int section) const {
    // Sections count from 1 but headers_ from 0, so this is the header of the next section, and
    // where it starts the asked section ends.
    if (section >= 0 && section < std::ssize(headers_)) return startOfHeader(headers_[section]);
    // The last item counts only if it belongs to the last header's section; otherwise that section
    // is still empty and begins after its header.
    if (!items_.empty() && items_.back().section >= std::ssize(headers_)) {
        return along(axis_, items_.back().position) + lengthOf(items_.back()) / 2;
    }
    if (headers_.empty()) return layoutStart_;
    return startOfHeader(headers_.back()) + lengthOf(headers_.back()) + params_.headerNextOffSet;
}

Vec2 ScrollListItems::placeAtEndOfSection(const Entry& entry) const {
    const LayoutAxis cross = crossAxis(axis_);
    return onAxis(axis_, endOfSection(entry.section) + offset() + lengthOf(entry) / 2) +
           onAxis(cross, items_.empty() ? 0 : along(cross, items_.back().position));
}

Vec2 ScrollListItems::placeOnCornerOf(const Entry& other, const Entry& entry) {
    const Vec2 growth{entry.box.width() - other.box.width(),
                      entry.box.height() - other.box.height()};
    // Positions are centres, so half the difference in size lines up the near edges: an item 100
    // long at 50 and one 60 long at 30 both start at 0.
    return other.position + growth / 2;
}

void ScrollListItems::place(int slot, Entry entry, Vec2 position) {
    entry.position = position;
    entry.object->setPosition(position);
    // The items come before the header group and the overlay among the children, so an entry's
    // slot is also its child index.
    insert(slot, entry.object);
    items_.insert(items_.begin() + slot, std::move(entry));
}

void ScrollListItems::fitOverlay() {
    std::optional<Bounds> all;
    for (const auto* entries : {&items_, &headers_}) {
        for (const Entry& entry : *entries) {
            // Uses the resting position and the measured box, not live bounds, so a running slide
            // or scaling does not distort the overlay.
            const Bounds box = shifted(entry.box, entry.position);
            all = all ? all->united(box) : box;
        }
    }
    const Bounds box = all.value_or(Bounds{});
    overlay_->setSize(box.width(), box.height());
    overlay_->setPosition(box.center());
}

}  // namespace qv

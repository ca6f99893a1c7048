/*
 * Puts display objects into a group as they come near the screen and takes them out once they are
 * gone. Records wait in `buffer_`; `update` removes departed items, asks for records if the buffer
 * is low, turns those that are due into items and ends with `didUpdate`. Both lists hold the
 * newest element first, and `update` walks copies of them from the oldest. Events go out in the
 * middle of this work and listeners may change the lists, so membership is checked again before
 * acting. Triggers are in the group's coordinates, frames in those of the content.
 */
#include "qvlibrary/widgets/scenery/QVStage.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/math/Shapes.hpp"

namespace qv {
namespace {

/// Round the screen as it was when the first stage needed it.
struct DefaultFrame {
    static constexpr double kMargin = 30;

    Bounds edges{screenLeft() - kMargin, screenTop() - kMargin, screenRight() + kMargin,
                 screenBottom() + kMargin};
};

template <class T>
bool holds(const std::vector<T>& list, const T& element) {
    return std::ranges::find(list, element) != list.end();
}

// The copy shares ownership of its elements, so one that is taken out of the list during a walk
// stays valid.
template <class T>
std::vector<T> oldestFirst(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

}  // namespace

QVStage::QVStage(Group& group, StageConfiguration configuration)
    : group_(weakRefTo(group)), configuration_(std::move(configuration)) {
    updateBuffer();
}

void QVStage::setConfiguration(StageConfigurationChange change) {
    clearBuffer();
    StageConfiguration& to = configuration_;
    // An absent key leaves the old value, so a change cannot set an edge back to its default.
    const auto copy = [](auto& key, auto& given) {
        if (given) key = std::move(given);
    };
    if (change.shouldAddItemOnUpdate) to.shouldAddItemOnUpdate = *change.shouldAddItemOnUpdate;
    if (change.minimumBufferSize) to.minimumBufferSize = *change.minimumBufferSize;
    if (change.maximumBufferSize) to.maximumBufferSize = *change.maximumBufferSize;
    copy(to.stageOffsetLeft, change.stageOffsetLeft);
    copy(to.stageOffsetRight, change.stageOffsetRight);
    copy(to.stageOffsetTop, change.stageOffsetTop);
    copy(to.stageOffsetBottom, change.stageOffsetBottom);
    copy(to.stageExitOffsetLeft, change.stageExitOffsetLeft);
    copy(to.stageExitOffsetRight, change.stageExitOffsetRight);
    copy(to.stageExitOffsetTop, change.stageExitOffsetTop);
    copy(to.stageExitOffsetBottom, change.stageExitOffsetBottom);
    copy(to.addNewItemParamsToBuffer, change.addNewItemParamsToBuffer);
    copy(to.onFinish, change.onFinish);
    updateBuffer();
}

void QVStage::update(std::optional<int> tick) {
    // Holds the group to the end of the update, as the stage has only a weak reference and a
    // listener may drop the last other one.
    const auto keepAlive = group();
    if (!keepAlive) return;
    tick_ = tick.value_or(tick_ + 1);
    // The queue is emptied first, so an item that is queued during these removals waits for the
    // next update.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    for (const Item& item : oldestFirst(items_)) {
        if (shouldRemoveItem(*item)) removeItemFromStage(item);
    }

    updateBuffer();
    for (const auto& params : oldestFirst(buffer_)) {
        // A listener may have taken the record out meanwhile.
        if (!holds(buffer_, params)) continue;
        if (configuration_.shouldAddItemOnUpdate && shouldInsertItemWithParams(*params)) {
            addItemToStage(*params);
            removeParamsFromBuffer(*params);
        } else if (shouldRemoveItemParams(*params)) {
            removeParamsFromBuffer(*params);
        }
    }
    didUpdate();
}

void QVStage::finish() {
    callIfSet(configuration_.onFinish, *this);
    removeAllItemsFromStage();
}

Ref<StageItemParams> QVStage::addParamsToBuffer(StageItemParams params) {
    return *buffer_.insert(buffer_.begin(), std::make_shared<StageItemParams>(std::move(params)));
}

void QVStage::removeParamsFromBuffer(const StageItemParams& params) {
    // Goes by address, so another record with equal values stays. The address is taken beforehand,
    // as `params` may be destroyed along with the last reference to it.
    std::erase_if(buffer_, [target = &params](const auto& held) { return held.get() == target; });
}

void QVStage::removeParamsFromBuffer(int position) {
    if (position >= 1 && position <= std::ssize(buffer_))
        buffer_.erase(buffer_.begin() + position - 1);
}

void QVStage::updateBuffer() {
    if (std::ssize(buffer_) >= configuration_.minimumBufferSize) return;
    // Listeners are asked before the callback, and both just once: if too few records come, the
    // next update asks again.
    dispatchStageEvent(StageEvent::Phase::lowBuffer);
    callIfSet(configuration_.addNewItemParamsToBuffer, *this);
}

QVStage::Item QVStage::addItem(const StageItemParams& params) {
    const auto parent = group();
    ensure(parent && params.newItem, "a stage needs a group and a newItem to add an item");
    return parent->put(params.newItem(params));
}

void QVStage::addItemToStage(const StageItemParams& params) {
    const Item item = addItem(params);
    items_.insert(items_.begin(), item);
    dispatchStageEvent(StageEvent::Phase::add, item);
}

void QVStage::addItemFromBuffer(int position) {
    // Position 1 is the newest record. `at` throws for a position out of range, which
    // `removeParamsFromBuffer` ignores.
    const auto params = buffer_.at(position - 1);
    addItemToStage(*params);
    removeParamsFromBuffer(*params);
}

void QVStage::removeItemFromStage(Item item) {
    if (!holds(items_, item)) return;
    dispatchStageEvent(StageEvent::Phase::remove, item);
    // A listener of the event above may have removed the item itself, and then that inner call has
    // done the rest. `item` is held by value, so it outlives the erasure.
    if (std::erase(items_, item) == 0) return;
    removeItem(*item);
    dispatchStageEvent(StageEvent::Phase::didRemove, item);
}

void QVStage::removeItemsFromStage(std::vector<Item> items) {
    for (; !items.empty(); items.pop_back()) {
        removeItemFromStage(items.back());
    }
}

void QVStage::removeAllItemsFromStage() {
    removeItemsFromStage(items_);
    items_.clear();
    itemsToRemove_.clear();
    clearBuffer();
}

Transform QVStage::toContent() const {
    const auto parent = group();
    return parent ? parent->toContent() : Transform{};
}

Bounds QVStage::toLocal(const Bounds& frame) const {
    const auto inverse = toContent().inverse();
    // A group scaled to zero has no inverse, and default bounds then stand in for the frame.
    return inverse ? inverse->apply(frame) : Bounds{};
}

Vec2 QVStage::getStageOffset() const {
    return toLocal({}).center();
}

Bounds QVStage::getItemParamsRect(const StageItemParams& params) const {
    const double halfWidth = params.triggerWidth / 2;
    const double halfHeight = params.triggerHeight / 2;
    // A trigger 320 wide at x = 160 spans 0 to 320 in the group; if the group is shifted by -100,
    // that is -100 to 220 in the content.
    return toContent().apply(Bounds{params.triggerX - halfWidth, params.triggerY - halfHeight,
                                    params.triggerX + halfWidth, params.triggerY + halfHeight});
}

Bounds QVStage::getInsertFrameAbsolute() const {
    const Bounds& fallback = require<DefaultFrame>().edges;
    return {configuration_.stageOffsetLeft.value_or(fallback.xMin),
            configuration_.stageOffsetTop.value_or(fallback.yMin),
            configuration_.stageOffsetRight.value_or(fallback.xMax),
            configuration_.stageOffsetBottom.value_or(fallback.yMax)};
}

Bounds QVStage::getRemoveFrameAbsolute() const {
    const Bounds fallback = getInsertFrameAbsolute();
    return {configuration_.stageExitOffsetLeft.value_or(fallback.xMin),
            configuration_.stageExitOffsetTop.value_or(fallback.yMin),
            configuration_.stageExitOffsetRight.value_or(fallback.xMax),
            configuration_.stageExitOffsetBottom.value_or(fallback.yMax)};
}

bool QVStage::rectIsInFrame(const Bounds& rect) const {
    return rectIntersectsRect(rect, getInsertFrameAbsolute());
}

bool QVStage::rectIsOutOfFrame(const Bounds& rect) const {
    // The insert frame counts too: if the remove frame were the narrower one and decided alone,
    // items would be taken off in a place where records are still inserted.
    return !rectIsInFrame(rect) && !rectIntersectsRect(rect, getRemoveFrameAbsolute());
}

bool QVStage::shouldInsertItemWithParams(StageItemParams& params) const {
    if (!rectIsInFrame(getItemParamsRect(params))) return false;
    if (!params.triggerTick) return true;
    // The count starts when the record is first found in the frame, not when it is buffered: with
    // a `triggerTick` of 3 and a first sight at tick 10, the item is due at tick 13.
    if (!params.startingTick) params.startingTick = tick_;
    return *params.triggerTick <= tick_ - *params.startingTick;
}

bool QVStage::shouldRemoveItemParams(const StageItemParams& params) const {
    return params.isRemovable && rectIsOutOfFrame(getItemParamsRect(params));
}

bool QVStage::shouldRemoveItem(const DisplayObject& item) const {
    return rectIsOutOfFrame(item.contentBounds());
}

void QVStage::dispatchStageEvent(StageEvent::Phase phase, Item item) {
    const StageEvent event{.phase = phase, .target = this, .item = std::move(item)};
    // A plain group, or one that is gone, gives null here; the shared bus still gets the event.
    if (const auto listener = std::dynamic_pointer_cast<StageGroup>(group())) {
        listener->stage.emit(event);
    }
    sharedBus().notify(kStageSignal, event);
}

}  // namespace qv

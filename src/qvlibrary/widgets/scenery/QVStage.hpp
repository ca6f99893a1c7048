#pragma once

#include <optional>
#include <vector>

#include "qvlibrary/widgets/scenery/StageEvent.hpp"

namespace qv {

/// An item that is still to come.
struct StageItemParams {
    // The centre and the size of the trigger rectangle, in the stage group's coordinates.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;

    std::optional<int> triggerTick;   ///< How many updates to wait, from `startingTick`.
    std::optional<int> startingTick;  ///< When absent, the first update that finds it inside.
    bool isRemovable = false;         ///< It is dropped while it lies outside both frames.
    std::function<Ref<DisplayObject>(const StageItemParams&)> newItem;
};

struct StageConfiguration {
    bool shouldAddItemOnUpdate = true;
    int minimumBufferSize = 0;   ///< A shorter buffer is low.
    int maximumBufferSize = 20;  ///< For the refill to read; the stage sets no limit.

    // The insert frame, in content coordinates. An absent edge lies 30 beyond the screen's.
    std::optional<double> stageOffsetLeft;
    std::optional<double> stageOffsetRight;
    std::optional<double> stageOffsetTop;
    std::optional<double> stageOffsetBottom;

    // The remove frame. An absent edge is the insert frame's.
    std::optional<double> stageExitOffsetLeft;
    std::optional<double> stageExitOffsetRight;
    std::optional<double> stageExitOffsetTop;
    std::optional<double> stageExitOffsetBottom;

    std::function<void(QVStage&)> addNewItemParamsToBuffer;  ///< The refill of a low buffer.
    std::function<void(QVStage&)> onFinish;
};

/// The keys that `setConfiguration` copies onto a stage; a key left out keeps the stage's value.
struct StageConfigurationChange {
    std::optional<bool> shouldAddItemOnUpdate;
    std::optional<int> minimumBufferSize;
    std::optional<int> maximumBufferSize;
    std::optional<double> stageOffsetLeft;
    std::optional<double> stageOffsetRight;
    std::optional<double> stageOffsetTop;
    std::optional<double> stageOffsetBottom;
    std::optional<double> stageExitOffsetLeft;
    std::optional<double> stageExitOffsetRight;
    std::optional<double> stageExitOffsetTop;
    std::optional<double> stageExitOffsetBottom;
    std::function<void(QVStage&)> addNewItemParamsToBuffer;
    std::function<void(QVStage&)> onFinish;
};

/// Spawns scenery: it turns buffered records into items as they come near the screen, and removes
/// the items that have left it. Its owner moves the group and calls `update`.
class QVStage {
public:
    using Item = Ref<DisplayObject>;

    /// The group is held weakly, so it may own the stage. Once it is gone, updates do nothing.
    explicit QVStage(Group& group, StageConfiguration configuration = {});
    virtual ~QVStage() = default;
    QVStage(const QVStage&) = delete;
    QVStage& operator=(const QVStage&) = delete;

    Ref<Group> group() const { return group_.lock(); }
    int tick() const { return tick_; }

    /// The callbacks, and every other key, may also be set here directly.
    StageConfiguration& configuration() { return configuration_; }
    const StageConfiguration& configuration() const { return configuration_; }

    /// Empties the buffer, copies the keys given, then asks for a refill under the result.
    void setConfiguration(StageConfigurationChange change);

    void init() { update(); }

    /// Removes, refills and inserts, in that order. Without a tick it counts on by one.
    void update(std::optional<int> tick = std::nullopt);

    /// Calls `onFinish` and empties the stage, which stays usable.
    void finish();

    /// Newest first.
    const std::vector<Ref<StageItemParams>>& itemParamsBuffer() const { return buffer_; }
    Ref<StageItemParams> addParamsToBuffer(StageItemParams params);
    /// A record that is not in the buffer removes nothing.
    void removeParamsFromBuffer(const StageItemParams& params);
    /// Counted from 1, the newest record; a position outside the buffer removes nothing.
    void removeParamsFromBuffer(int position);
    void clearBuffer() { buffer_.clear(); }

    /// Raises "lowBuffer" and calls the refill if the buffer is low.
    void updateBuffer();

    /// Newest first.
    const std::vector<Item>& items() const { return items_; }

    /// The oldest and the newest item; null on an empty stage.
    Item firstItem() const { return items_.empty() ? nullptr : items_.back(); }
    Item lastItem() const { return items_.empty() ? nullptr : items_.front(); }

    void addItemToStage(const StageItemParams& params);
    /// Counted from 1, the newest record.
    void addItemFromBuffer(int position);

    /// An item that is not on the stage is ignored.
    void removeItemFromStage(Item item);

    /// From the last to the first.
    void removeItemsFromStage(std::vector<Item> items);
    void removeAllItemsFromStage();
    void removeItemOnUpdate(Item item) { itemsToRemove_.push_back(std::move(item)); }

    // In content coordinates.
    Bounds getItemParamsRect(const StageItemParams& params) const;
    Bounds getInsertFrameAbsolute() const;
    Bounds getRemoveFrameAbsolute() const;
    bool rectIsInFrame(const Bounds& rect) const;
    bool rectIsOutOfFrame(const Bounds& rect) const;

    // In the group's coordinates.
    Bounds getInsertFrame() const { return toLocal(getInsertFrameAbsolute()); }
    Bounds getRemoveFrame() const { return toLocal(getRemoveFrameAbsolute()); }
    Vec2 getStageOffset() const;

    virtual bool shouldInsertItemWithParams(StageItemParams& params) const;
    virtual bool shouldRemoveItemParams(const StageItemParams& params) const;
    virtual bool shouldRemoveItem(const DisplayObject& item) const;

protected:
    /// Builds the record's `newItem` on top of the group.
    virtual Item addItem(const StageItemParams& params);
    virtual void removeItem(DisplayObject& item) { item.removeSelf(); }

    /// The last step of an update.
    virtual void didUpdate() {}

    /// From the group's coordinates to content coordinates.
    Transform toContent() const;

private:
    Bounds toLocal(const Bounds& frame) const;
    void dispatchStageEvent(StageEvent::Phase phase, Item item = nullptr);

    std::weak_ptr<Group> group_;
    StageConfiguration configuration_;
    std::vector<Item> items_;
    std::vector<Item> itemsToRemove_;
    std::vector<Ref<StageItemParams>> buffer_;
    int tick_ = 0;
};

}  // namespace qv

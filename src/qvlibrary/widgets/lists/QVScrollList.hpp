#pragma once

#include "qvlibrary/widgets/lists/FocusableItem.hpp"
#include "qvlibrary/widgets/lists/ScrollListInertia.hpp"
#include "qvlibrary/widgets/lists/ScrollListItems.hpp"

namespace qv {

/// A row or a column of items that is dragged by touch, and then snaps to the item nearest its
/// centre point or, with `disableFocus`, glides on between its borders. Items and sections count
/// from 1.
///
/// A touch that does not move the list is left unhandled, so what lies in an item hears it begin
/// and may take that finger's focus; the list scrolls on once the focus is given back. If the list
/// keeps the focus, the item under the finger gets the touch's last event.
class QVScrollList : public Group {
public:
    using Params = ScrollListParams;

    /// How long focusing takes: false for no time, true for that of a snap, or the time itself.
    struct FocusTime : std::optional<Millis> {
        FocusTime(bool animated = false) : optional(animated ? optional(100ms) : std::nullopt) {}

        template <class Count, class Unit>
        FocusTime(std::chrono::duration<Count, Unit> time) : optional(time) {}
    };

    QVScrollList(LayoutAxis orientation, Params params);

    static Ref<QVScrollList> newHorizontalScrollList(Params params);
    static Ref<QVScrollList> newVerticalScrollList(Params params);

    ScrollListItems& itemsGroup() { return *items_; }

    /// The items that are built, in order.
    std::vector<Ref<DisplayObject>> getItems() const;

    /// Centres the item, as far as the borders of a gliding list allow. An item that has the focus
    /// already is left where it is. The number counts across sections, and must be in the list.
    void focusOnItem(int number, FocusTime animated = {});
    void focusOnItem(DisplayObject& item, FocusTime animated = {});

    /// Null from a drag to the next snap.
    const Ref<DisplayObject>& getFocusedItem() const { return focusedItem_; }

    /// The position, from 0, of the built item nearest the centre point; the later one in a tie.
    std::optional<int> getClosestItem() const;
    /// Focuses the nearest item with the time of a snap, and gives its position as above.
    std::optional<int> lockOnClosestItem();

    void alignWithMinBorder();
    void alignWithMaxBorder();

    /// One step of a glide. Does nothing in a list that snaps.
    void moveGroup(double dx, double dy);
    bool isGliding() const { return inertia_.running(); }

    /// A list that snaps focuses the new item. By default an animated item grows from nothing.
    void addItemToList(int index, int section, const Ref<DisplayObject>& item,
                       bool animated = false, const ItemAnimation& animation = {});
    void addItemToList(int index, const Ref<DisplayObject>& item, bool animated = false,
                       const ItemAnimation& animation = {});

    /// Ends with a snap to the nearest item. By default an animated item shrinks to nothing.
    void removeItemFromList(int index, int section, bool animated = false,
                            const ItemAnimation& animation = {});
    void removeItemFromList(int index, bool animated = false, const ItemAnimation& animation = {});

private:
    /// The touch that began on the list.
    struct Drag {
        TouchEvent began;
        Vec2 lastApplied;
        bool moved = false;
    };

    Vec2 center() const { return {*items_->params().centerX, *items_->params().centerY}; }
    bool inertial() const { return items_->params().disableFocus; }
    Vec2 withinBorders(Vec2 target) const;
    void dropFocus();
    void lockOnNextItem(int closest, bool forward);

    bool onTouch(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void snapAfter(double distance, Millis duration);

    Ref<ScrollListItems> items_;
    ScrollListInertia inertia_;
    Ref<DisplayObject> focusedItem_;
    std::weak_ptr<DisplayObject> lastFocus_;
    Tween focusing_;
    std::optional<Drag> drag_;
    Connection touches_;
};

}  // namespace qv

#pragma once

#include <vector>

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/time/Timers.hpp"
#include "engine/time/Tweens.hpp"
#include "qvlibrary/widgets/LayoutAxis.hpp"
#include "qvlibrary/widgets/lists/ScrollListParams.hpp"

namespace qv {

/// The group of a scroll list that moves. It builds the items, lays them out and makes room when
/// one comes or goes. Its children are the items, the group of headers and the touch overlay.
class ScrollListItems : public Group {
public:
    /// An item or a section's header, with the room that is kept for it.
    struct Entry {
        Ref<DisplayObject> object;
        int index = 0;  ///< Within its section, from 1.
        int section = 1;
        Vec2 position;  ///< Where it rests, even while it is still sliding there.
        Bounds box;     ///< Round its own position, as it was when it was placed.
        bool leaving = false;
        Tween slide;
        Tween scaling;
    };

    ScrollListItems(LayoutAxis orientation, ScrollListParams params);

    LayoutAxis orientation() const { return axis_; }
    const ScrollListParams& params() const { return params_; }

    /// The borders at the two ends of the list's axis.
    std::optional<double> minBorder() const;
    std::optional<double> maxBorder() const;

    /// The items that are built, in order.
    const std::vector<Entry>& items() const { return items_; }
    const std::vector<Entry>& headers() const { return headers_; }
    Rect& overlay() { return *overlay_; }

    /// Null for an object that is not one of the items.
    const Entry* entryOf(const DisplayObject& item) const;

    /// Null when no built item carries that number.
    Ref<DisplayObject> find(int index, int section) const;

    /// The first item under the point, else the first header, else null.
    Ref<DisplayObject> itemAt(Vec2 contentPoint) const;

    /// Where the gap before the first item begins: 0 until items are built in front of that.
    double layoutStart() const { return layoutStart_; }

    bool lazy() const { return lazy_; }
    int lowestItemLoaded() const { return lowestItemLoaded_; }
    int numItemsLoaded() const { return numItemsLoaded_; }

    /// Builds one item at an end that, less `delta`, is near the screen. False when none is due.
    bool lazyLoad(Vec2 delta);
    void lazyLoadAll(Vec2 delta);

    /// The item of that number in the whole list, built if need be. Throws when there is none.
    Ref<DisplayObject> itemNumbered(int number);

    void addItem(int index, int section, Ref<DisplayObject> item, bool animated,
                 const ItemAnimation& animation);

    /// Gives the items their new numbers now, if an insertion is still waiting for its slides.
    void finishInsertion();

    /// `onSettled` runs when the gap has closed.
    void removeItem(DisplayObject& item, bool animated, const ItemAnimation& animation,
                    Action onSettled);

private:
    static Entry measure(Ref<DisplayObject> object, int index, int section);
    double offset() const;
    double lengthOf(const Entry& entry) const { return along(axis_, entry.box.size()); }
    double stepOf(const Entry& entry) const { return lengthOf(entry) + offset(); }

    void buildSections();
    void buildFirstScreenful();
    void buildLast(int index, int section);
    void loadNext();
    void loadPrevious();

    double startOfHeader(const Entry& header) const;
    double endOfSection(int section) const;
    Vec2 placeAtEndOfSection(const Entry& entry) const;
    static Vec2 placeOnCornerOf(const Entry& other, const Entry& entry);
    void place(int slot, Entry entry, Vec2 position);
    void fitOverlay();

    int slotFor(int index, int section) const;
    void shiftFrom(int slot, int section, double distance, bool animated);
    void renumber(int section, int fromIndex, int change, const DisplayObject* except);
    void closeGap(const DisplayObject& item, bool animated, Action onSettled);

    LayoutAxis axis_;
    ScrollListParams params_;
    std::vector<Entry> items_;
    std::vector<Entry> headers_;
    Ref<Group> headerGroup_;
    Ref<Rect> overlay_;
    double layoutStart_ = 0;

    bool lazy_;
    int lowestItemLoaded_ = 1;
    int numItemsLoaded_ = 0;

    Action bookkeeping_;  ///< What an insertion has left to do once its slides end.
    Timer insertionEnd_;
    Timer removalEnd_;
};

}  // namespace qv

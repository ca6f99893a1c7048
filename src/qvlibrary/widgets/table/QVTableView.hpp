#pragma once

#include "engine/time/Timers.hpp"
#include "engine/time/Tweens.hpp"
#include "qvlibrary/widgets/table/TableRows.hpp"

namespace qv {

/// The older list: rows of one height between two margins of the screen, with a fling, a bounce at
/// either end and a highlight. It does not clip, so its margins are for bars that cover the rows.
class QVTableView : public Group {
public:
    using Params = TableListParams;

    explicit QVTableView(Params params);

    /// The list becomes the one that the touches of every row made by `newListItem` act on.
    static Ref<QVTableView> newList(Params params);

    /// A row of its own, which the last list made by `newList` scrolls, highlights and reports
    /// the taps of, calling `onRelease` for them.
    static Ref<TableRow> newListItem(const TableRowLook& look, const Ref<DisplayObject>& content,
                                     int id, std::function<bool(const TouchEvent&)> onRelease = {});

    template <class T>
    static bool in_table(const std::type_identity_t<T>& value, const std::vector<T>& list) {
        return std::ranges::find(list, value) != list.end();
    }

    /// Its y is 0 at the start, and negative when it is scrolled down.
    TableRows& listItems() { return *listItems_; }

    /// Flings the list back to its first row, whatever `y` is; that is only kept.
    void scrollTo(double y = 0);
    double yVal() const { return yVal_; }

    /// From now on, and in every list, the last tapped row stays highlighted.
    void enableSelected();

    /// Stops all motion and removes the rows.
    void cleanUp();

protected:
    void onFinalize() override { cleanUp(); }

private:
    /// The touch that a row is holding.
    struct Press {
        const TableRow* row = nullptr;
        double startY = 0;
        double lastY = 0;
    };

    bool onRowTouch(const Ref<TableRow>& row, const TouchEvent& event);
    void press(const Ref<TableRow>& row, const TouchEvent& event);
    void drag(double touchY);
    bool release(const Ref<TableRow>& row, const TouchEvent& event);
    void highlight(const Ref<TableRow>& row);
    void dropPassingHighlight();

    void trackVelocity();
    void startFling(Millis now);
    void scrollList(Millis elapsed);
    void bounceTo(double y);

    Ref<TableRows> listItems_;
    std::optional<Press> press_;
    double speed_ = 0;        ///< In content units a millisecond.
    bool returning_ = false;  ///< The fling goes all the way to the first row.
    double yVal_ = 0;

    Connections rowTouches_;
    Connection motion_;  ///< The frame handler that measures the drag, or the one that flings.
    Timer highlightDelay_;
    Tween tween_;
    std::weak_ptr<TableRow> looseHighlight_;  ///< A row made by `newListItem`, when highlighted.
};

}  // namespace qv

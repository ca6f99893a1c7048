#pragma once

#include <deque>

#include "qvlibrary/widgets/table/TableLayout.hpp"
#include "qvlibrary/widgets/table/TableRow.hpp"

namespace qv {

struct TableListParams {
    TableData data;
    double rowSize = 60;
    double top = 20;  ///< The margins of the content area, between which the rows are seen.
    double bottom = 48;
    TableRowLook look;

    /// For a tap, with the `TableRow` as the target. It answers whether the touch is handled.
    std::function<bool(const TouchEvent&)> onRelease;

    std::vector<std::string> order;  ///< The categories that come first.
    std::string categoryBackground;  ///< The file behind a header's text.
};

/// The group of a `QVTableView` that scrolls: a screenful of row objects and two more, which are
/// moved from the end that leaves to the end that comes, under the headers of the categories.
class TableRows : public Group {
public:
    explicit TableRows(TableListParams params);

    const TableListParams& params() const { return params_; }

    /// The height in which rows are seen: the visible screen's, less the margins, when it was made.
    double viewSize() const { return viewSize_; }
    const std::deque<Ref<TableRow>>& rows() const { return rows_; }
    const std::vector<Ref<Group>>& headers() const { return headers_; }

    /// Of all the rows and headers, whether they have objects or not.
    double fullHeight() const { return layout_.height; }

    bool hasFirstRow() const { return first_ == 0; }
    bool hasLastRow() const { return first_ + rows_.size() == layout_.rows.size(); }

    /// Moves the group, and brings rows and headers up to date.
    void scroll(double y);

    /// Highlights that record alone, in whichever row object it is shown now or later.
    void highlight(std::optional<int> id);

    void clear();

private:
    Ref<Group> newHeader(const std::string& category) const;
    void render(TableRow& row, std::size_t place);
    void updateRender();
    void moveCat();

    TableListParams params_;
    double viewSize_;
    TableLayout layout_;
    std::deque<Ref<TableRow>> rows_;
    std::size_t first_ = 0;  ///< The place in the layout of the first row object.
    std::vector<Ref<Group>> headers_;
    std::optional<int> highlighted_;
};

}  // namespace qv

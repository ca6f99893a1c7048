#pragma once

#include <string>

#include "engine/display/Group.hpp"
#include "engine/display/TouchEvent.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What lies behind the content of every row of a `QVTableView`.
struct TableRowLook {
    std::string defaultFile;
    std::string overFile;           ///< Shown in place of the other while the row is highlighted.
    std::optional<double> bgWidth;  ///< Of both pictures; their own when absent.
    std::optional<double> bgHeight;
    double offsetX = 0;  ///< Their left edge.
    std::optional<Color> backgroundColor;
};

/// A row object of a `QVTableView`, which is used for one record after another. Its origin is its
/// top left corner.
class TableRow : public Group {
public:
    TableRow(const TableRowLook& look, const Ref<DisplayObject>& content, int id);

    /// The number of the record that it shows.
    int id() const { return id_; }

    /// Replaces the content alone.
    void render(const Ref<DisplayObject>& content, int id);

    /// Called for a tap in place of the list's own, when it is set.
    std::function<bool(const TouchEvent&)> onRelease;

    bool canHighlight() const { return over_ != nullptr; }
    bool isHighlighted() const { return over_ && over_->visible(); }
    void setHighlighted(bool highlighted);

private:
    Ref<DisplayObject> addBackground(const std::string& file, const TableRowLook& look);

    Ref<DisplayObject> default_;
    Ref<DisplayObject> over_;
    Ref<DisplayObject> content_;
    int id_ = 0;
};

}  // namespace qv

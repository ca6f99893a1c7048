#pragma once

#include "qvlibrary/style/Style.hpp"
#include "qvlibrary/widgets/lists/QVScrollList.hpp"
#include "qvlibrary/widgets/lists/TableViewStyle.hpp"

namespace qv {

/// What a scroll list takes beside its style; `ScrollListParams` explains the members.
struct TableViewParams {
    Style<TableViewStyle> style = 1;
    std::optional<double> x;  ///< The list's centre point; the screen's centre when absent.
    std::optional<double> y;
    int numItems = 0;
    bool disableFocus = false;  ///< Holds when either this or the style says so.
    ItemCallback itemCallback;
    int initialFocus = 1;
    std::optional<double> leftBorder;  ///< Each border wins over the style's.
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;
    bool disableLazy = false;
    std::function<Ref<DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    StyleSheetSource styleSheet;
};

inline namespace QVStyle {

/// Null when the style has no orientation.
Ref<QVScrollList> newTableView(const TableViewParams& params);

/// For a caller that lays out its own cells, from a struct of its own in the category "cell".
template <class CellStyle>
requires(CellStyle::kCategory ==
         "cell") Ref<const CellStyle> getCellStyle(const Style<CellStyle>& style,
                                                   const StyleSheetSource& styleSheet = {}) {
    return getStyle(style, styleSheet, "getCellStyle");
}

}  // namespace QVStyle
}  // namespace qv

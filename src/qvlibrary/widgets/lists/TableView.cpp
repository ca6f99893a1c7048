/*
 * Builds a scroll list from a caller's parameters and a resolved style, handing both to the list
 * at once, and afterwards lets the style move the list's mask.
 */
#include "qvlibrary/widgets/lists/TableView.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {

Ref<QVScrollList> QVStyle::newTableView(const TableViewParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newTableView");
    // There is no default axis, so a caller has to be ready for null.
    if (!style->orientation) return nullptr;

    // A border counts as given as soon as it is set, so a caller's 0 beats a style's 20. Focus
    // works otherwise: once the style disables it, the caller cannot switch it on again.
    auto list = make<QVScrollList>(
        *style->orientation,
        ScrollListParams{
            .numItems = params.numItems,
            .itemCallback = params.itemCallback,
            .centerX = params.x.value_or(centerX()),
            .centerY = params.y.value_or(centerY()),
            .disableFocus = params.disableFocus || style->disableFocus,
            .initialFocus = params.initialFocus,
            .disableLazy = params.disableLazy,
            .xOffset = style->xOffset,
            .yOffset = style->yOffset,
            .leftBorder = params.leftBorder ? params.leftBorder : style->leftBorder,
            .rightBorder = params.rightBorder ? params.rightBorder : style->rightBorder,
            .topBorder = params.topBorder ? params.topBorder : style->topBorder,
            .bottomBorder = params.bottomBorder ? params.bottomBorder : style->bottomBorder,
            .scrollMaskFile = style->mask,
            .sectionHeaderCallback = params.sectionHeaderCallback,
            .sectionSizeCallback = params.sectionSizeCallback,
            .headerPreviousOffSet = style->headerPreviousOffSet,
            .headerNextOffSet = style->headerNextOffSet});
    // A mask coordinate that the style leaves out keeps the value it already has.
    if (Mask* mask = list->mask()) {
        mask->x = style->maskX.value_or(mask->x);
        mask->y = style->maskY.value_or(mask->y);
    }
    return list;
}

}  // namespace qv

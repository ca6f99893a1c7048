#include "qvlibrary/old/style/QVStyleV1.hpp"
#include "qvlibrary/widgets/scrollview/ScrollView.hpp"

namespace qv::old {

Ref<WidgetScrollView> QVStyleV1::newScrollView(const ScrollViewParamsV1& params) {
    const ScrollViewStyleV1 style = resolve(params.style, params.styleSheet, "newScrollView");
    std::optional<Mask> mask;
    if (!style.maskFile.empty()) mask = loadScaledMask(style.maskFile);

    ScrollViewOptions options = params.options;
    options.hideBackground = style.hideBackground;
    options.backgroundColor = style.bgColor;
    auto view = qv::newScrollView({options, params.top, params.left, params.width, params.height,
                                   options.scrollWidth, options.scrollHeight});
    view->setMask(std::move(mask));
    return view;
}

Ref<QVScrollList> QVStyleV1::newTableView(const TableViewParamsV1& params) {
    TableViewStyle style = resolve(params.style, params.styleSheet, "newTableView");
    style.disableFocus = params.disableFocus;
    style.headerPreviousOffSet = params.headerPreviousOffSet;
    style.headerNextOffSet = params.headerNextOffSet;
    return qv::newTableView({.style = style,
                             .x = params.x,
                             .y = params.y,
                             .numItems = params.numItems,
                             .itemCallback = params.itemCallback,
                             .initialFocus = params.initialFocus,
                             .disableLazy = params.disableLazy,
                             .sectionHeaderCallback = params.sectionHeaderCallback,
                             .sectionSizeCallback = params.sectionSizeCallback});
}

}  // namespace qv::old

#pragma once

#include "qvlibrary/style/Style.hpp"
#include "qvlibrary/widgets/scrollview/WidgetScrollView.hpp"

namespace qv {

/// Any options but the place and the sizes, which are the caller's.
using ScrollViewStyle = ScrollViewOptions;

struct ScrollViewParams {
    Style<ScrollViewStyle> style = 1;
    std::optional<double> top;  ///< These four are the screen's when absent.
    std::optional<double> left;
    std::optional<double> width;
    std::optional<double> height;
    double scrollWidth = 0;
    double scrollHeight = 0;
    StyleSheetSource styleSheet;
};

inline namespace QVStyle {

Ref<WidgetScrollView> newScrollView(const ScrollViewParams& params = {});

}  // namespace QVStyle
}  // namespace qv

#pragma once

// The styles and parameters in which version 1 of the style factory differs from the current one.

#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/TextStyle.hpp"
#include "qvlibrary/widgets/lists/TableView.hpp"
#include "qvlibrary/widgets/scrollview/WidgetScrollView.hpp"

namespace qv::old {

struct TextParamsV1 {
    Style<TextStyle> style = 1;
    std::string label;
    double x = 0;  ///< Of the reference point.
    double y = 0;
    double width = 0;  ///< Above 0: the width of the box, at which lines wrap.
    double height = 0;
    TextAlign align = TextAlign::left;  ///< Read by `newText` only, and not with a shadow.
    ReferencePoint referencePoint = ReferencePoint::center;
    Style<TextStyle> shadowStyle;  ///< In place of the style's.
    std::vector<Vec2> shadowOffset;
    StyleSheetSource styleSheet;
};

struct UpdatableTextParamsV1 {
    TextParamsV1 text;  ///< Its label is not used.
    double value = 0;
    std::string stringFormat = "%d";
};

struct GradientParamsV1 {
    Style<GradientStyle> style = 1;
    std::optional<double> width;  ///< The screen's when absent.
    std::optional<double> height;
    StyleSheetSource styleSheet;
};

struct ScrollViewStyleV1 {
    static constexpr std::string_view kCategory = "scrollView";

    bool hideBackground = false;
    std::string maskFile;
    Color bgColor;
};

struct ScrollViewParamsV1 {
    Style<ScrollViewStyleV1> style = 1;
    std::optional<double> top;  ///< These four are the screen's when absent.
    std::optional<double> left;
    std::optional<double> width;
    std::optional<double> height;
    ScrollViewOptions options;  ///< All else. Its rectangle and its background are replaced.
    StyleSheetSource styleSheet;
};

/// `ScrollListParams` explains the members. The gaps, the borders and the mask are the style's.
struct TableViewParamsV1 {
    Style<TableViewStyle> style = 1;
    std::optional<double> x;  ///< The list's centre point; the screen's centre when absent.
    std::optional<double> y;
    int numItems = 0;
    ItemCallback itemCallback;
    int initialFocus = 1;
    bool disableFocus = false;
    bool disableLazy = false;
    std::function<Ref<DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
    StyleSheetSource styleSheet;
};

}  // namespace qv::old

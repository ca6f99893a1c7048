#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qvlibrary/widgets/LayoutAxis.hpp"

namespace qv {

/// The settings of a scroll list. One whose borders follow the screen is written as a function:
///
///     inline TableViewStyle History() {
///         return {.orientation = LayoutAxis::vertical, .bottomBorder = screenBottom()};
///     }
struct TableViewStyle {
    static constexpr std::string_view kCategory = "tableView";

    std::optional<LayoutAxis> orientation;
    std::string mask;
    std::optional<double> maskX;  ///< The list's centre point when absent.
    std::optional<double> maskY;
    double xOffset = 0;
    double yOffset = 0;
    bool disableFocus = false;
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
};

}  // namespace qv

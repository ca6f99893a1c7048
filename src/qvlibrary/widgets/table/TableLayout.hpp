#pragma once

#include <string>
#include <vector>

#include "qvlibrary/widgets/table/TableData.hpp"

namespace qv {

/// Where the rows and the category headers of a `QVTableView` lie, from the top down.
struct TableLayout {
    static constexpr double kHeaderHeight = 24;

    struct Row {
        int id = 0;  ///< The number of its record.
        double yInit = 0;
    };

    struct Header {
        std::string category;
        double yInit = 0;
    };

    /// The categories in `order` come first, then the others as they first appear.
    TableLayout(const TableData& data, double rowSize, const std::vector<std::string>& order);

    std::vector<Row> rows;
    std::vector<Header> headers;
    double height = 0;
};

}  // namespace qv

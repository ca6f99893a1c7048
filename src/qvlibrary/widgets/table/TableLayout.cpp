/*
 * Stacks the rows, and a header above each category's rows, from 0 downwards, with height as the
 * running total. Categorised records are first gathered by category and then placed group by
 * group, so a row's index in rows can differ from its record's order.
 */
#include "qvlibrary/widgets/table/TableLayout.hpp"

#include <map>

namespace qv {

TableLayout::TableLayout(const TableData& data, double rowSize,
                         const std::vector<std::string>& order) {
    const auto addRow = [&](int id) {
        // The exchange gives the row the old height: rows of 50 lie at 0, 50 and 100.
        rows.push_back({id, std::exchange(height, height + rowSize)});
    };
    std::map<std::string, std::vector<int>> unplaced;
    for (int id = 1; id <= data.size(); ++id) {
        if (data.categories().empty()) {
            addRow(id);
        } else {
            unplaced[data.categories()[id - 1]].push_back(id);
        }
    }

    for (const auto* categories : {&order, &data.categories()}) {
        for (const std::string& category : *categories) {
            // Taking the group out places a category once, however often it is named; one without
            // records gets no header.
            const auto group = unplaced.extract(category);
            if (!group) continue;
            headers.push_back({category, std::exchange(height, height + kHeaderHeight)});
            std::ranges::for_each(group.mapped(), addRow);
        }
    }
}

}  // namespace qv

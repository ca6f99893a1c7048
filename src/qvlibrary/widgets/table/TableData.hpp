#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The records of a `QVTableView`, of any type, with the way to draw one. Rows count from 1.
class TableData {
public:
    TableData() = default;

    /// Rows of plain text.
    TableData(std::vector<std::string> texts)
        : TableData(std::move(texts), [](const std::string& text) { return newTextRow(text); }) {}

    /// `callback` builds a row's content. With `cat`, the rows are grouped under headers by the
    /// text that it gives.
    template <class Record>
    TableData(std::vector<Record> records,
              std::type_identity_t<std::function<Ref<DisplayObject>(const Record&)>> callback,
              std::type_identity_t<std::function<std::string(const Record&)>> cat = {})
        : size_(static_cast<int>(records.size())) {
        if (cat) std::ranges::transform(records, std::back_inserter(categories_), cat);
        content_ = [records = std::move(records), callback](int id) {
            return callback(records[id - 1]);
        };
    }

    int size() const { return size_; }
    Ref<DisplayObject> newContent(int id) const { return content_(id); }

    /// One for each row, or none at all.
    const std::vector<std::string>& categories() const { return categories_; }

private:
    static Ref<DisplayObject> newTextRow(const std::string& text);

    int size_ = 0;
    std::function<Ref<DisplayObject>(int id)> content_;
    std::vector<std::string> categories_;
};

}  // namespace qv

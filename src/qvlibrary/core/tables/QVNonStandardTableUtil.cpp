#include "qvlibrary/core/tables/QVNonStandardTableUtil.hpp"

#include <nlohmann/json.hpp>

namespace qv {

const Json& valueAt(const Json& table, const TableKey& key) {
    static const Json kAbsent;
    if (const auto* name = std::get_if<std::string>(&key)) return field(table, *name);
    const auto index = std::get<std::size_t>(key);
    return table.is_array() && index < table.size() ? table[index] : kAbsent;
}

Json& slotAt(Json& table, const TableKey& key) {
    if (table.empty()) table = nullptr;
    return std::visit([&](const auto& place) -> Json& { return table[place]; }, key);
}

std::optional<TableKey> generalNext(const Json& table, const std::optional<TableKey>& key) {
    std::optional<TableKey> following;
    generalPairs(table, [&](const TableKey& candidate, const Json&) {
        if (!following && (!key || *key < candidate)) following = candidate;
    });
    return following;
}

void generalPairs(const Json& table, const TableVisitor& visit) {
    if (!table.is_structured()) return;
    std::size_t index = 0;
    for (auto entry = table.begin(); entry != table.end(); ++entry, ++index) {
        if (entry->is_null()) continue;
        visit(table.is_object() ? TableKey(entry.key()) : TableKey(index), *entry);
    }
}

void generalIndexPairs(const Json& table, const TableVisitor& visit) {
    for (std::size_t index = 0; !valueAt(table, index).is_null(); ++index) {
        visit(index, table[index]);
    }
}

std::size_t generalLen(const Json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().size();
    return asList(value).size();
}

Json generalTableCopy(IterableTable& table) {
    Json list = Json::array();
    Json record = Json::object();
    table.pairs([&](const TableKey& key, const Json& value) {
        if (!value.is_null())
            slotAt(std::holds_alternative<std::string>(key) ? record : list, key) = value;
    });
    if (record.empty() && !list.empty()) return list;

    // Beside named fields, positions can only be kept as names.
    generalPairs(list,
                 [&](const TableKey& key, const Json& value) { record[toText(key)] = value; });
    return record;
}

std::string toText(const TableKey& key) {
    if (const auto* name = std::get_if<std::string>(&key)) return *name;
    return std::to_string(std::get<std::size_t>(key) + 1);
}

}  // namespace qv

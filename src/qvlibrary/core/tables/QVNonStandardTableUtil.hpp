#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// An index of a list, from 0, or a field's name.
using TableKey = std::variant<std::size_t, std::string>;

using TableVisitor = std::function<void(const TableKey& key, const Json& value)>;

/// A record-shaped object that is walked by its own rules. Null stands for absent.
class IterableTable {
public:
    virtual ~IterableTable() = default;

    virtual Json get(const TableKey& key) = 0;

    /// The key after the given one; the first after none, and none after the last.
    virtual std::optional<TableKey> next(const std::optional<TableKey>& key) = 0;

    virtual void pairs(const TableVisitor& visit) = 0;
    virtual void indexPairs(const TableVisitor& visit) = 0;
    virtual std::size_t len() = 0;
};

/// Null when there is no such key.
const Json& valueAt(const Json& table, const TableKey& key);

/// The place of a key, made when missing. An empty table takes the kind that the key asks for.
Json& slotAt(Json& table, const TableKey& key);

// Each walk below works alike on plain values and on tables with their own iteration.

std::optional<TableKey> generalNext(const Json& table, const std::optional<TableKey>& key);
void generalPairs(const Json& table, const TableVisitor& visit);

/// Stops at the first absent element.
void generalIndexPairs(const Json& table, const TableVisitor& visit);

/// The elements of a list or the bytes of a text; otherwise 0.
std::size_t generalLen(const Json& value);

inline std::optional<TableKey> generalNext(IterableTable& table,
                                           const std::optional<TableKey>& key) {
    return table.next(key);
}

inline void generalPairs(IterableTable& table, const TableVisitor& visit) {
    table.pairs(visit);
}

inline void generalIndexPairs(IterableTable& table, const TableVisitor& visit) {
    table.indexPairs(visit);
}

inline std::size_t generalLen(IterableTable& table) {
    return table.len();
}

/// The data that the table shows, as a plain value.
Json generalTableCopy(IterableTable& table);

/// An index as it is shown, from 1, or the name.
std::string toText(const TableKey& key);

}  // namespace qv

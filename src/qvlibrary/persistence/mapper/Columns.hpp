#pragma once

#include <optional>
#include <string>

#include "engine/storage/Database.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// How the attributes of mapped classes are stored. A `Json` attribute is its JSON text and a
/// `bool` is "true" or "false". An empty `std::optional` is left out of the statement, while an
/// attribute of type `SqlValue` is stored as it is, NULL included.
namespace qv::sql {

/// Nothing for an attribute that is absent.
using Column = std::optional<SqlValue>;

Column toColumn(const SqlValue& value);
Column toColumn(const std::string& text);
Column toColumn(std::int64_t number);
Column toColumn(int number);
Column toColumn(double number);
Column toColumn(bool flag);
Column toColumn(const Json& table);

template <class T>
Column toColumn(const std::optional<T>& value) {
    return value ? toColumn(*value) : std::nullopt;
}

// A column that cannot be read as the attribute's type gives false and changes nothing.
bool fromColumn(const SqlValue& column, SqlValue& value);
bool fromColumn(const SqlValue& column, std::string& text);
bool fromColumn(const SqlValue& column, std::int64_t& number);
bool fromColumn(const SqlValue& column, int& number);
bool fromColumn(const SqlValue& column, double& number);
bool fromColumn(const SqlValue& column, bool& flag);
bool fromColumn(const SqlValue& column, Json& table);

template <class T>
bool fromColumn(const SqlValue& column, std::optional<T>& value) {
    T read{};
    if (!fromColumn(column, read)) return false;
    value = std::move(read);
    return true;
}

}  // namespace qv::sql

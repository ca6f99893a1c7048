/*
 * Converts attributes to SQLite values and back for the mapped classes. Reading is lenient about
 * the column's type: numbers are gathered by one helper and then narrowed to the attribute's type,
 * while flags and JSON go through the text conversion. A failed read returns false and leaves the
 * attribute as it was.
 */
#include "qvlibrary/persistence/mapper/Columns.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/base/Numbers.hpp"

namespace qv::sql {
namespace {

/// A column of any affinity as a number; null when it holds none.
Json numberIn(const SqlValue& column) {
    if (const auto* whole = std::get_if<std::int64_t>(&column)) return *whole;
    if (const auto* real = std::get_if<double>(&column)) return *real;
    const auto* text = std::get_if<std::string>(&column);
    const auto parsed = text ? parseNumber(*text) : std::nullopt;
    // Text counts when it parses, so a column holding "12" can fill an integer attribute; NULL
    // gives a null Json.
    return parsed ? Json(*parsed) : Json();
}

template <class T>
bool assign(T& attribute, std::optional<T> value) {
    if (value) attribute = std::move(*value);
    return value.has_value();
}

}  // namespace

Column toColumn(const SqlValue& value) {
    return value;
}

Column toColumn(const std::string& text) {
    return text;
}

Column toColumn(std::int64_t number) {
    return number;
}

Column toColumn(int number) {
    return std::int64_t{number};
}

Column toColumn(double number) {
    return number;
}

Column toColumn(bool flag) {
    return std::string(flag ? "true" : "false");
}

Column toColumn(const Json& table) {
    // A null table becomes a stored NULL, not an absent column, so an update overwrites the former
    // value.
    return table.is_null() ? SqlValue() : toJsonText(table);
}

bool fromColumn(const SqlValue& column, SqlValue& value) {
    value = column;
    return true;
}

bool fromColumn(const SqlValue& column, std::string& text) {
    if (std::holds_alternative<std::monostate>(column)) return false;
    const auto* stored = std::get_if<std::string>(&column);
    // A number is read as its JSON text, so the integer 5 gives "5".
    text = stored ? *stored : toJsonText(numberIn(column));
    return true;
}

bool fromColumn(const SqlValue& column, std::int64_t& number) {
    return assign(number, asInt64(numberIn(column)));
}

bool fromColumn(const SqlValue& column, int& number) {
    return assign(number, asInt(numberIn(column)));
}

bool fromColumn(const SqlValue& column, double& number) {
    return assign(number, asNumber(numberIn(column)));
}

bool fromColumn(const SqlValue& column, bool& flag) {
    std::string text;
    if (!fromColumn(column, text)) return false;
    // Case is ignored, so "TRUE" reads as true. Other text reads as false and still counts as a
    // successful read; only NULL leaves the flag alone.
    flag = std::ranges::equal(text, std::string_view("true"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
    return true;
}

bool fromColumn(const SqlValue& column, Json& table) {
    std::string text;
    return fromColumn(column, text) && assign(table, parseJson(text));
}

}  // namespace qv::sql

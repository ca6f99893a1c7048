/*
 * Builds SQL statements from fragments that carry their text and bound values together. Appending
 * a fragment extends both in the same order, which keeps the n-th "?" matched to the n-th value
 * however deeply the pieces are nested. Table and column names pass through sqlName, and values
 * become "?" places.
 */
#include "qvlibrary/persistence/mapper/Sql.hpp"

namespace qv::sql {
namespace {

/// One piece for each column of the record, with the separator between them.
template <class Piece>
Fragment joined(const SqlRow& record, const char* separator, Piece piece) {
    Fragment all;
    for (const auto& [column, value] : record) {
        if (!all.text.empty()) all.text += separator;
        all += piece(column, value);
    }
    return all;
}

// Serves both as a condition in AND and as an assignment in update.
Fragment equation(const std::string& column, const SqlValue& value) {
    return raw(sqlName(column) + "=?", {value});
}

// An absent clause adds nothing, not even its keyword. A clause that is present but has empty text
// would leave the keyword bare.
Fragment followedBy(Fragment statement, const char* keyword, const Clause& clause) {
    if (clause) (statement += raw(keyword)) += *clause;
    return statement;
}

Fragment parenthesised(Fragment inner) {
    inner.text = '(' + inner.text + ')';
    return inner;
}

}  // namespace

Fragment& Fragment::operator+=(const Fragment& more) {
    text += more.text;
    values.insert(values.end(), more.values.begin(), more.values.end());
    return *this;
}

Fragment raw(std::string text, SqlValues values) {
    return {std::move(text), std::move(values)};
}

Fragment quote(SqlValue value) {
    return {"?", {std::move(value)}};
}

Fragment AND(const SqlRow& pairs) {
    return joined(pairs, " AND ", equation);
}

Fragment select(const Fragment& columns, std::string_view table, const Clause& condition,
                const Clause& extra) {
    // The append returns a reference to the temporary, so the result is copied into a named
    // fragment before the temporary ends.
    Fragment statement = raw("select ") += columns;
    if (!table.empty()) statement.text += " from " + sqlName(table);
    return followedBy(followedBy(statement, " where ", condition), " ", extra);
}

Fragment subselect(const Fragment& columns, std::string_view table, const Clause& condition,
                   const Clause& extra) {
    return parenthesised(select(columns, table, condition, extra));
}

Fragment insert(std::string_view table, const SqlRow& record) {
    Fragment statement = raw("insert into " + sqlName(table) + ' ');
    // SQLite accepts no empty column list, so a record without columns needs this form.
    if (record.empty()) return statement += raw("default values");
    statement += parenthesised(
        joined(record, ",", [](const auto& column, const auto&) { return raw(sqlName(column)); }));
    // Both lists walk the same record, so columns and values line up: a=1 and b=2 give two names,
    // then "(?,?)" bound to 1 and 2.
    return followedBy(statement, " values ",
                      parenthesised(joined(record, ",", [](const auto&, const auto& value) {
                          return quote(value);
                      })));
}

Fragment update(std::string_view table, const SqlRow& record, const Clause& condition) {
    // The assignments' values come before the condition's, as their places do in the text.
    Fragment statement = raw("update " + sqlName(table) + " set ") += joined(record, ",", equation);
    return followedBy(statement, " where ", condition);
}

Fragment deleteFrom(std::string_view table, const Clause& condition) {
    return followedBy(raw("delete from " + sqlName(table)), " where ", condition);
}

}  // namespace qv::sql

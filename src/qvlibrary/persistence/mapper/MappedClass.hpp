#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "qvlibrary/persistence/mapper/Columns.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

namespace qv {

/// The base of every struct whose objects are stored as rows.
struct Persistent {
    /// It was saved or found, so saving it again updates its row.
    bool exists = false;

    /// Saves the sub-objects that wait for this one, given its primary key.
    std::vector<std::function<void(const SqlValue& ownerKey)>> pendingSaves;
};

/// Stores the objects of `Row` as the rows of one table.
///
///     struct Note : Persistent { std::optional<std::int64_t> id; std::string text; };
///     auto notes = persistent<Note>("Note").has_p("text", &Note::text);
///
/// A numeric `Key` that is absent when the object is first saved is chosen by SQLite.
template <class Row, class Key = std::int64_t>
class MappedClass : public MappedTable {
public:
    using KeyMember = std::optional<Key> Row::*;

    MappedClass(std::string name, KeyMember key, Options options = {})
        : MappedTable(std::move(name), std::move(options)), key_(key) {
        has_p(primaryKey(), key);
    }

    /// Declares a persistent attribute, which may be a member of one of `Row`'s parents.
    template <class T, class Owner>
    MappedClass& has_p(std::string column, T Owner::*member) {
        attributes_.push_back(
            {std::move(column), [member](const Row& row) { return sql::toColumn(row.*member); },
             [member](Row& row, const SqlValue& value) { sql::fromColumn(value, row.*member); }});
        return *this;
    }

    const std::optional<Key>& keyOf(const Row& row) const { return row.*key_; }

    std::vector<Row> find_by_sql(const sql::Fragment& statement) const {
        std::vector<Row> found;
        for (const SqlRow& columns : nrows(statement)) {
            Row& row = found.emplace_back();
            row.exists = true;
            for (const Attribute& attribute : attributes_) {
                const auto column = columns.find(attribute.column);
                if (column != columns.end()) attribute.set(row, column->second);
            }
        }
        return found;
    }

    std::vector<Row> find() const { return find_by_sql(sql::select(sql::raw("*"), tableName())); }

    std::optional<Row> find(const Key& key) const { return findFirst(primaryKey(), key); }

    /// The rows that match a condition written with `sql::raw` or `sql::AND`.
    std::vector<Row> findWhere(const sql::Fragment& condition) const {
        return find_by_sql(sql::select(sql::raw("*"), tableName(), condition));
    }

    /// The rows whose attribute equals the value.
    template <class T>
    std::vector<Row> find_by(const std::string& column, const T& value) const {
        return findWhere(equals(column, value));
    }

    std::vector<Row> find_by(const std::string& column, const char* text) const {
        return find_by(column, std::string(text));
    }

    template <class T>
    std::optional<Row> findFirst(const std::string& column, const T& value) const {
        auto found = find_by(column, value);
        if (found.empty()) return std::nullopt;
        return std::move(found.front());
    }

    /// Inserts or updates the object, then saves its pending sub-objects. Gives its primary key.
    Key save(Row& row) const {
        SqlRow record;
        for (const Attribute& attribute : attributes_) {
            if (auto value = attribute.get(row)) record[attribute.column] = std::move(*value);
        }
        if (row.exists) {
            execute(sql::update(tableName(), record, equals(primaryKey(), keyOf(row))));
        } else {
            insert(row, record);
        }
        while (!row.pendingSaves.empty()) {
            row.pendingSaves.front()(*sql::toColumn(keyOf(row)));
            row.pendingSaves.erase(row.pendingSaves.begin());
        }
        return *keyOf(row);
    }

    void remove(Row& row) const {
        execute(sql::deleteFrom(tableName(), equals(primaryKey(), keyOf(row))));
        row.exists = false;
    }

    Row create(Row row) const {
        save(row);
        return row;
    }

    std::vector<Row> create(std::vector<Row> rows) const {
        std::ranges::for_each(rows, [this](Row& row) { save(row); });
        return rows;
    }

private:
    struct Attribute {
        std::string column;
        std::function<sql::Column(const Row&)> get;
        std::function<void(Row&, const SqlValue&)> set;
    };

    template <class T>
    static sql::Fragment equals(const std::string& column, const T& value) {
        const sql::Column stored = sql::toColumn(value);
        if (!stored) throw std::invalid_argument("Cannot find without a value");
        return sql::AND({{column, *stored}});
    }

    void insert(Row& row, const SqlRow& record) const {
        if (!std::is_integral_v<Key> && !keyOf(row)) {
            throw std::invalid_argument("Cannot save without a primary key");
        }
        execute(sql::insert(tableName(), record));
        if (!keyOf(row)) sql::fromColumn(openConnection().lastInsertId(), row.*key_);
        row.exists = true;
    }

    KeyMember key_;
    std::vector<Attribute> attributes_;
};

/// Declares the mapped class of a struct whose member `id` is its primary key.
template <class Row>
auto persistent(std::string name, MappedTable::Options options = {}) {
    using Key = typename decltype(Row::id)::value_type;
    return MappedClass<Row, Key>(std::move(name), &Row::id, std::move(options));
}

}  // namespace qv

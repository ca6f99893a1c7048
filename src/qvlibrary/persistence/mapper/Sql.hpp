#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Database.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// The statement builder. Values are always bound; only `raw` puts a caller's text into a
/// statement.
namespace qv::sql {

/// A statement or a piece of one, with the values of its "?" places.
struct Fragment {
    std::string text;
    SqlValues values;

    Fragment& operator+=(const Fragment& more);
    bool operator==(const Fragment&) const = default;
};

using Clause = std::optional<Fragment>;

/// SQL that the programmer wrote. Anything from outside belongs in `values`.
Fragment raw(std::string text, SqlValues values = {});

/// A value, whatever it looks like.
Fragment quote(SqlValue value);

/// The condition that every column holds its value.
Fragment AND(const SqlRow& pairs);

/// An empty table name selects from no table.
Fragment select(const Fragment& columns, std::string_view table = {}, const Clause& condition = {},
                const Clause& extra = {});
Fragment subselect(const Fragment& columns, std::string_view table = {},
                   const Clause& condition = {}, const Clause& extra = {});
Fragment insert(std::string_view table, const SqlRow& record);
Fragment update(std::string_view table, const SqlRow& record, const Clause& condition = {});
Fragment deleteFrom(std::string_view table, const Clause& condition = {});

}  // namespace qv::sql

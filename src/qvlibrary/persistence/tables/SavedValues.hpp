#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Reads the values of a saved table. A value that is there and cannot be read makes the table
/// damaged: `keepAsideIfDamaged` keeps it aside and tells the player, and the owner goes on with
/// the values that could be read.
class SavedValues {
public:
    SavedValues(std::string_view owner, const Json& table, std::string name);

    /// Nothing for an absent value; nothing, and noted, for one that `as` cannot read.
    template <class Read>
    auto optional(const Json& value, Read as) -> decltype(as(value)) {
        if (value.is_null()) return std::nullopt;
        auto read = as(value);
        if (!read) whole_ = false;
        return read;
    }

    /// The reading, or the fallback when the value is absent or cannot be read.
    template <class Read, class T>
    T orDefault(const Json& value, Read as, T fallback) {
        return optional(value, as).value_or(std::move(fallback));
    }

    /// The table holds something else that cannot be read.
    void noteUnreadable() { whole_ = false; }

    /// Keeps the table aside if a value could not be read, and says whether it did.
    bool keepAsideIfDamaged() const;

private:
    std::string_view owner_;
    const Json& table_;
    std::string name_;
    bool whole_;
};

/// A whole number from 0, such as a count of purchases or of shows.
std::optional<int> asCount(const Json& value);

}  // namespace qv

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Reads the values of a save, and notes each that is there but cannot be read.
class SavedReading {
public:
    /// Nothing for an absent value; nothing, and noted, for one that `as` cannot read.
    template <class Read>
    auto optional(const Json& value, Read as) -> decltype(as(value)) {
        if (value.is_null()) return std::nullopt;
        return required(value, as);
    }

    /// The reading, or the fallback when the value is absent or cannot be read.
    template <class Read, class T>
    T orDefault(const Json& value, Read as, T fallback) {
        return optional(value, as).value_or(std::move(fallback));
    }

    /// Nothing, and noted, unless the value is there and can be read.
    template <class Read>
    auto required(const Json& value, Read as) -> decltype(as(value)) {
        auto read = as(value);
        if (!read) noteUnreadable();
        return read;
    }

    /// The save holds something else that cannot be read.
    void noteUnreadable() { whole_ = false; }

    /// Whether every value that is there could be read.
    bool whole() const { return whole_; }

private:
    bool whole_ = true;
};

/// The values of a saved table, which is damaged when one of them cannot be read:
/// `keepAsideIfDamaged` then keeps it aside and tells the player, and the owner goes on with the
/// values that could be read.
class SavedValues : public SavedReading {
public:
    /// What the table is kept as.
    enum class Shape { record, list };

    /// A table that is there and is not of its shape is damaged.
    SavedValues(std::string_view owner, const Json& table, std::string name,
                Shape shape = Shape::record);

    /// Keeps the table aside if a value could not be read, and says whether it did.
    bool keepAsideIfDamaged() const;

private:
    std::string_view owner_;
    const Json& table_;
    std::string name_;
};

/// A whole number from 0, such as a count of purchases or of shows.
std::optional<int> asCount(const Json& value);

/// A text as the game itself saves it: at most `longest` bytes, and whole UTF-8. Bytes that were
/// not UTF-8 are read as U+FFFD (`parseJson`), which the game's own texts never hold.
std::optional<std::string> asSavedText(const Json& value, std::size_t longest);

}  // namespace qv

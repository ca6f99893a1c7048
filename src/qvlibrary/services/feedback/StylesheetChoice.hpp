#pragma once

#include <string>
#include <variant>

#include "qvlibrary/core/i18n/LocalizedStylesheet.hpp"

namespace qv {

/// A popup's `stylesheet`: none for its default, a sheet, or the resolver's path of one, whose
/// variant for the player's locale is taken.
template <class Sheet>
struct StylesheetChoice : std::variant<std::monostate, Sheet, std::string> {
    using std::variant<std::monostate, Sheet, std::string>::variant;

    /// A configuration can only give a path.
    static StylesheetChoice fromJson(const Json& path) {
        const auto text = asText(path);
        return text ? StylesheetChoice(*text) : StylesheetChoice();
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(*this); }

    Sheet resolve() const {
        if (const auto* sheet = std::get_if<Sheet>(this)) return *sheet;
        const auto* path = std::get_if<std::string>(this);
        return path ? localizeStylesheet<Sheet>(*path) : Sheet();
    }
};

}  // namespace qv

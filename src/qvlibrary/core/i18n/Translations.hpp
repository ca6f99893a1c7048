#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/i18n/TextOptions.hpp"

namespace qv {

/// The loaded strings of every locale, looked up along a chain of locales.
class Translations {
public:
    using Chain = std::vector<std::string>;

    /// Lays a record of strings over those of the locale. Nested records stand for keys joined with
    /// "."; empty texts and values of other kinds are skipped.
    void load(const std::string& locale, const Json& strings) { load(locale, "", strings); }

    /// The text, plural record or sub-record of the first locale that has the key; else null.
    const Json* node(const std::string& key, const Chain& chain) const;

    /// The key's text with its placeholders filled; else the default, else the key itself, filled.
    std::string translate(const std::string& key, const Chain& chain,
                          const TextOptions& options) const;

private:
    void load(const std::string& locale, const std::string& prefix, const Json& strings);

    std::map<std::pair<std::string, std::string>, Json> nodes_;  ///< By locale and whole key.
};

/// Replaces each "%{name}" that the options have a value for; any other stays as it is.
std::string fillPlaceholders(std::string_view text, const TextOptions& options);

}  // namespace qv

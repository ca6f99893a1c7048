/*
 * Flattens nested records of strings into one map keyed by locale and dotted key, then answers
 * lookups by walking a chain of locales in order. Loading a locale again lays the new strings over
 * the old ones. A node that is found becomes text through the plural rule, and its placeholders
 * are filled last.
 */
#include "qvlibrary/core/i18n/Translations.hpp"

#include "qvlibrary/core/i18n/Locale.hpp"
#include "qvlibrary/core/i18n/Plurals.hpp"
#include "qvlibrary/core/tables/QVTable.hpp"

namespace qv {
namespace {

/// The text of a node; a plural record that lacks the count's form gives its "other".
std::optional<std::string> textOf(const Json& node, std::string_view locale, double count) {
    const auto other = asText(field(node, "other"));
    if (!other) return asText(node);
    return asText(field(node, pluralCategory(localeRoot(locale), count))).value_or(*other);
}

// An explicit value named "count" wins over the count of the options.
std::optional<std::string> valueOf(std::string_view name, const TextOptions& options) {
    if (const auto found = options.values.find(name); found != options.values.end()) {
        return found->second.text;
    }
    if (name == "count" && options.count) return formatNumber(*options.count);
    return std::nullopt;
}

}  // namespace

void Translations::load(const std::string& locale, const std::string& prefix, const Json& strings) {
    for (const auto& [name, value] : asRecord(strings).items()) {
        const std::string key = prefix + name;
        if (value.is_object()) {
            // The record is kept whole beside its flattened children, so that `node` can return
            // it: {"a": {"b": "x"}} is stored under "a" and under "a.b".
            Json& record = nodes_[{locale, key}];
            // A new entry is null, and an earlier load may have left a text here; either becomes
            // an object, since a record is merged into it.
            if (!record.is_object()) record = Json::object();
            table::merge(record, value);
            load(locale, key + ".", value);
        } else if (!asText(value).value_or("").empty()) {
            nodes_[{locale, key}] = value;
        }
    }
}

const Json* Translations::node(const std::string& key, const Chain& chain) const {
    for (const auto& locale : chain) {
        if (const auto found = nodes_.find({locale, key}); found != nodes_.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::string Translations::translate(const std::string& key, const Chain& chain,
                                    const TextOptions& options) const {
    for (const auto& locale : chain) {
        const Json* found = node(key, {locale});
        if (!found) continue;
        // A node that yields no text does not end the search; the next locale gets its turn.
        if (const auto text = textOf(*found, locale, options.count.value_or(1))) {
            return fillPlaceholders(*text, options);
        }
    }
    return options.defaultText ? *options.defaultText : fillPlaceholders(key, options);
}

std::string fillPlaceholders(std::string_view text, const TextOptions& options) {
    std::string filled;
    for (;;) {
        const auto open = text.find("%{");
        // Without a "%{", `open` is npos and this search finds nothing either, so one test covers
        // both.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) return filled.append(text);
        const auto value = valueOf(text.substr(open + 2, close - open - 2), options);
        filled.append(text.substr(0, open)).append(value.value_or("%{"));
        // After an unknown name only the "%{" is passed over, so in "%{a %{b}" the placeholder
        // "%{b}" is still found. Inserted values are not searched again.
        text.remove_prefix(value ? close + 1 : open + 2);
    }
}

}  // namespace qv

#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Numbers.hpp"

namespace qv {

/// What takes the place of a "%{name}": a text, or a number as the player reads it.
struct Placeholder {
    Placeholder() = default;
    Placeholder(std::string value) : text(std::move(value)) {}
    Placeholder(const char* value) : text(value) {}
    Placeholder(double value) : text(engine::formatNumber(value)) {}
    Placeholder(int value) : text(std::to_string(value)) {}

    bool operator==(const Placeholder&) const = default;

    std::string text;
};

struct TextOptions {
    std::map<std::string, Placeholder, std::less<>> values;

    /// Chooses the plural form, as 1 when absent, and fills "%{count}".
    std::optional<double> count;

    std::optional<std::string> locale;          ///< In place of the current one.
    std::optional<std::string> fallbackLocale;  ///< For images and style sheets only.
    std::optional<std::string> defaultText;     ///< Given unchanged when no locale has the key.

    /// These options, with what they lack taken from others.
    TextOptions filledFrom(const TextOptions& defaults) const {
        TextOptions filled = *this;
        filled.values.insert(defaults.values.begin(), defaults.values.end());
        if (!count) filled.count = defaults.count;
        if (!locale) filled.locale = defaults.locale;
        if (!fallbackLocale) filled.fallbackLocale = defaults.fallbackLocale;
        if (!defaultText) filled.defaultText = defaults.defaultText;
        return filled;
    }

    bool operator==(const TextOptions&) const = default;
};

}  // namespace qv

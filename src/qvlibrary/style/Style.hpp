#pragma once

#include <concepts>
#include <functional>

#include "qvlibrary/style/StyleSheet.hpp"

namespace qv {

/// A builder's style: a record, a function that makes one each time (for a style that depends on
/// the screen's size, say), a key into the style sheet, or nothing.
template <class Record>
class Style {
public:
    using Builder = std::function<Record()>;

    Style() = default;
    Style(const Record& record) : source_(std::make_shared<const Record>(record)) {}
    Style(int key) : source_(StyleKey(key)) {}
    Style(const char* key) : source_(StyleKey(key)) {}
    Style(const std::string& key) : source_(StyleKey(key)) {}

    template <std::invocable Function>
    Style(Function builder) : source_(Builder(std::move(builder))) {}

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(source_); }

    /// Null unless the style is given by key.
    const StyleKey* key() const { return std::get_if<StyleKey>(&source_); }

    /// Null when there is no style, or the category lacks its key.
    Ref<const Record> find(const Ref<const StyleCategory<Record>>& category) const {
        if (const auto* record = std::get_if<Ref<const Record>>(&source_)) return *record;
        if (const auto* builder = std::get_if<Builder>(&source_)) {
            return std::make_shared<const Record>((*builder)());
        }
        if (!key() || !category || !category->contains(*key())) return nullptr;
        return {category, &category->at(*key())};
    }

private:
    std::variant<std::monostate, Ref<const Record>, Builder, StyleKey> source_;
};

/// Throws for a style that gave no record. With `allowAbsent` it only warns, and only about a key.
void reportMissingStyle(const StyleKey* key, std::string_view operation, bool allowAbsent);

inline namespace QVStyle {

/// The record that a style stands for; null only with `allowAbsent`. Messages name the operation.
template <class Record>
Ref<const Record> getStyle(const Style<Record>& style, const StyleSheetSource& styleSheet,
                           std::string_view operation, bool allowAbsent = false) {
    auto record = style.find(getStyleSheet<Record>(styleSheet));
    if (!record) reportMissingStyle(style.key(), operation, allowAbsent);
    return record;
}

}  // namespace QVStyle
}  // namespace qv

#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <variant>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/style/StyleKey.hpp"

namespace qv {

template <class Record>
using StyleCategory = std::map<StyleKey, Record>;

/// Styles that are asked for by key. Any struct with a `kCategory` name makes a category:
///
///     StyleSheet sheet;
///     sheet.add<TextStyle>({{"Title", {.font = "trimtide", .size = 20}}});
///
/// A screen that passes its styles as records needs none of this.
class StyleSheet {
public:
    /// A sheet that holds these categories, all empty.
    explicit StyleSheet(std::set<std::string, std::less<>> categories = {})
        : names_(std::move(categories)) {}

    /// Adds to the record's category; a key that is there already gets the new style.
    template <class Record>
    StyleSheet& add(StyleCategory<Record> styles) {
        if (const auto old = category<Record>()) styles.insert(old->begin(), old->end());
        names_.emplace(Record::kCategory);
        styles_[typeid(Record)] = std::make_shared<StyleCategory<Record>>(std::move(styles));
        return *this;
    }

    bool hasCategory(std::string_view name) const { return names_.contains(name); }

    /// Null when no style of that kind has been added.
    template <class Record>
    Ref<const StyleCategory<Record>> category() const {
        const auto found = styles_.find(typeid(Record));
        if (found == styles_.end()) return nullptr;
        return std::static_pointer_cast<const StyleCategory<Record>>(found->second);
    }

private:
    std::set<std::string, std::less<>> names_;
    std::map<std::type_index, Ref<const void>> styles_;
};

/// The sheet that a game provides to the runtime, to be the default until another is configured.
struct ConfigQVStyle {
    StyleSheet sheet;
};

/// A builder's `styleSheet`: none for the default, a sheet, or the resolver's path of one.
using StyleSheetSource = std::variant<std::monostate, StyleSheet, std::string>;

/// The sheet that the source names. Throws when it lacks the category, unless it is the default
/// sheet, which may also be null.
Ref<const StyleSheet> sheetWithCategory(const StyleSheetSource& source, std::string_view category);

inline namespace QVStyle {

void configureDefaultStyleSheet(StyleSheet sheet);
void configureDefaultStyleSheet(const std::string& modulePath);

/// Null until one is configured or a `ConfigQVStyle` is provided.
Ref<const StyleSheet> defaultStyleSheet();

/// The styles of one kind in a sheet; null when it has none.
template <class Record>
Ref<const StyleCategory<Record>> getStyleSheet(const StyleSheetSource& source) {
    const auto sheet = sheetWithCategory(source, Record::kCategory);
    return sheet ? sheet->template category<Record>() : nullptr;
}

}  // namespace QVStyle
}  // namespace qv

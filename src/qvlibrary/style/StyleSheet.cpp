/*
 * Resolves a style sheet source to a shared sheet, and keeps the default sheet in a module that
 * both configure functions overwrite. A sheet given by path or by value must have the wanted
 * category. The default is handed on unchecked and may be null, which leaves the complaint to the
 * later style lookup.
 */
#include "qvlibrary/style/StyleSheet.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace qv {
namespace {

struct DefaultSheet {
    Ref<const StyleSheet> sheet;
};

Ref<const StyleSheet> loadSheet(const std::string& modulePath, std::string_view operation) {
    auto sheet = require<QVRequire>().load<StyleSheet>(modulePath);
    ensure(sheet, R"(ERROR : QVStyle : {} - module path "{}" returned nil instead of a table)",
           operation, modulePath);
    return sheet;
}

}  // namespace

Ref<const StyleSheet> sheetWithCategory(const StyleSheetSource& source, std::string_view category) {
    if (const auto* path = std::get_if<std::string>(&source)) {
        auto sheet = loadSheet(*path, "getStyleSheet");
        ensure(sheet->hasCategory(category),
               "ERROR : QVStyle : getStyleSheet - "
               R"(style sheet loaded from module "{}" has no field "{}")",
               *path, category);
        return sheet;
    }
    if (const auto* sheet = std::get_if<StyleSheet>(&source)) {
        ensure(sheet->hasCategory(category),
               R"(ERROR : QVStyle : getStyleSheet - style sheet table has no field "{}")",
               category);
        // The copy may outlive the source; the category maps themselves are shared, not copied.
        return std::make_shared<const StyleSheet>(*sheet);
    }
    return defaultStyleSheet();
}

void QVStyle::configureDefaultStyleSheet(StyleSheet sheet) {
    require<DefaultSheet>().sheet = std::make_shared<const StyleSheet>(std::move(sheet));
}

void QVStyle::configureDefaultStyleSheet(const std::string& modulePath) {
    require<DefaultSheet>().sheet = loadSheet(modulePath, "configureDefaultStyleSheet");
}

Ref<const StyleSheet> QVStyle::defaultStyleSheet() {
    // Held by reference, so that the return sees a sheet that the call below stores. The provided
    // config counts only while no sheet is set.
    const auto& sheet = require<DefaultSheet>().sheet;
    const auto* config = findModule<ConfigQVStyle>();
    if (!sheet && config) configureDefaultStyleSheet(config->sheet);
    return sheet;
}

}  // namespace qv

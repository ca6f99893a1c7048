#include "qvlibrary/old/style/QVStyleV1.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace qv::old {

void QVStyleV1::configureDefaultStyleSheet(StyleSheet sheet) {
    defaultSheet_ = std::make_shared<const StyleSheet>(std::move(sheet));
}

void QVStyleV1::configureDefaultStyleSheet(const std::string& modulePath) {
    const auto sheet = require<QVRequire>().load<StyleSheet>(modulePath);
    ensure(sheet,
           "ERROR : QVStyle : configureDefaultStyleSheet - "
           R"(module path "{}" returned nil instead of a table)",
           modulePath);
    defaultSheet_ = sheet;
}

Ref<const StyleSheet> QVStyleV1::defaultStyleSheet() {
    const auto* config = findModule<ConfigQVStyle>();
    if (!defaultSheet_ && config) configureDefaultStyleSheet(config->sheet);
    return defaultSheet_;
}

StyleSheetSource QVStyleV1::sheetFor(const StyleSheetSource& source, std::string_view category) {
    if (!std::holds_alternative<std::monostate>(source)) return source;
    const auto sheet = defaultStyleSheet();
    ensure(sheet && sheet->hasCategory(category),
           "ERROR : QVStyle : getStyleSheet - default style sheet {} has the value nil "
           R"(in the field "{}", expected a table instead)",
           sheet ? "table" : "nil", category);
    return *sheet;
}

}  // namespace qv::old

#pragma once

#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"

namespace qv {

/// Gives `sheet` what it lacks of `other`, at every depth; false counts as lacking. A typed style
/// sheet declares its own overload beside itself.
void fillStylesheetGaps(Json& sheet, const Json& other);

/// A new style sheet of the module at the path and of its variants along the locale chain. The most
/// specific locale wins, and the module itself fills the gaps.
template <class Sheet>
Sheet localizeStylesheet(const std::string& path, const TextOptions& options = {}) {
    std::optional<Sheet> merged;
    const auto mergeIn = [&](const std::string& modulePath) {
        const auto module = require<QVRequire>().load<Sheet>(modulePath);
        if (module && merged) fillStylesheetGaps(*merged, *module);
        if (module && !merged) merged.emplace(*module);
    };
    for (const auto& locale : i18n().fallbackIterator(options.locale, options.fallbackLocale)) {
        mergeIn(i18n().localizedModulePath(locale, path));
    }
    mergeIn(path);
    return merged ? std::move(*merged) : Sheet();
}

}  // namespace qv

/*
 * Breaks locale codes into ever more general ones and joins two such lists into a search order.
 */
#include "qvlibrary/core/i18n/Locale.hpp"

#include <algorithm>

#include "qvlibrary/core/tables/QVTable.hpp"

namespace qv {

std::string_view localeRoot(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("-_"));
}

std::vector<std::string> localeAncestry(std::string_view locale) {
    std::string code(locale);
    std::ranges::replace(code, '_', '-');
    std::vector<std::string> ancestry;
    // Cuts at the last hyphen each time: "zh_Hant_TW" gives "zh-Hant-TW", "zh-Hant" and "zh".
    while (!code.empty()) {
        ancestry.push_back(code);
        const auto last = code.rfind('-');
        code.resize(last == std::string::npos ? 0 : last);
    }
    return ancestry;
}

std::vector<std::string> localeChain(std::string_view locale, std::string_view fallback) {
    auto own = localeAncestry(locale);
    auto other = localeAncestry(fallback);
    // When one list contains the other's full code, the longer list alone will do: "en-US" with
    // fallback "en" gives "en-US", "en".
    if (other.empty() || table::indexOf(own, other.front())) return own;
    if (own.empty() || table::indexOf(other, own.front())) return other;
    return table::concatArrayCopy(own, other);
}

}  // namespace qv

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The language of a locale code: "pt" of "pt-BR" and of "pt_BR".
std::string_view localeRoot(std::string_view locale);

/// From the whole code down to its language: "pt_BR" gives "pt-BR" and "pt".
std::vector<std::string> localeAncestry(std::string_view locale);

/// The locales in which something is looked for, in order.
std::vector<std::string> localeChain(std::string_view locale, std::string_view fallback);

}  // namespace qv

#pragma once

#include <string_view>

namespace qv {

/// The CLDR category of a count in a language: "zero", "one", "two", "few", "many" or "other".
/// A language that has no plural forms, or is not known, always gives "other".
std::string_view pluralCategory(std::string_view language, double count);

}  // namespace qv

#pragma once

#include <string>

namespace qv {

/// Writes one number through a printf format. One for whole numbers cuts the fraction off.
std::string formatValue(const std::string& format, double value);

}  // namespace qv

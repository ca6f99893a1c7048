/*
 * Chooses the type of the argument by the format's conversion letter, because printf's
 * whole-number conversions expect an integer.
 */
#include "qvlibrary/style/text/ValueFormat.hpp"

#include <fmt/printf.h>

namespace qv {
namespace {

/// Whether the format's conversion is one for whole numbers.
bool takesInteger(std::string_view format) {
    auto mark = format.find('%');
    while (mark != format.npos) {
        // Skips flags, width, precision and the length letter: "%05.1f" stops at the f. A "%%" is
        // passed over, and the search goes on behind it.
        const auto letter = format.find_first_not_of("+-# .0123456789l", mark + 1);
        if (letter == format.npos) break;
        if (format[letter] != '%')
            return std::string_view("diouxX").find(format[letter]) != format.npos;
        mark = format.find('%', letter + 1);
    }
    return false;
}

}  // namespace

std::string formatValue(const std::string& format, double value) {
    // The cast cuts towards zero: 7.9 gives 7, and -7.9 gives -7.
    if (takesInteger(format)) return fmt::sprintf(format, static_cast<long long>(value));
    return fmt::sprintf(format, value);
}

}  // namespace qv

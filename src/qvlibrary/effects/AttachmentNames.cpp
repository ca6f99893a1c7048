/*
 * Sorts a data path into a sprite sheet's frame or a custom attachment by whether it begins with
 * an underscore.
 */
#include "qvlibrary/effects/AttachmentNames.hpp"

#include <cctype>

namespace qv {

std::optional<AttachmentNames> namesFromDataPath(std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return std::nullopt;

    const std::string head(name.substr(0, slash));
    // Later slashes stay in the name: "_txt/a/b" gives "a/b".
    const std::string rest(name.substr(slash + 1));
    if (head.starts_with('_')) return CustomName{head, rest};

    std::string sheet = head + "-sheet";
    // The suffix keeps `front` valid even for an empty head.
    sheet.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sheet.front())));
    return SheetImageName{sheet, rest};
}

}  // namespace qv

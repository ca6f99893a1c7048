#include "qvlibrary/core/ModulePath.hpp"

namespace qv {

ModulePath ModulePath::parse(std::string_view path) {
    const auto nameStart = path.rfind('.') + 1;
    const auto last = path.substr(nameStart);
    const auto dash = last.find('-');
    return {.folder = std::string(path.substr(0, nameStart)),
            .name = std::string(last.substr(0, dash)),
            .version = dash == last.npos ? "" : std::string(last.substr(dash + 1))};
}

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (!separator.empty()) {
        const auto end = text.find(separator, start);
        if (end == text.npos) break;
        if (end > 0) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace qv

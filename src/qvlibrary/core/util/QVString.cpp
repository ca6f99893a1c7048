/*
 * Splits and shortens texts by bytes, refusing an empty separator before the split begins.
 */
#include "qvlibrary/core/util/QVString.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/ModulePath.hpp"

namespace qv::QVString {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    ensure(!separator.empty(), "ERROR : QVString : split - the separator is empty");
    return stringSplit(text, separator);
}

std::string extremes(std::string_view text, std::size_t length) {
    if (text.size() <= length) return std::string(text);
    // An odd length gives its extra byte to the front: "abcdefgh" cut to 5 becomes "abc" and "gh".
    const std::size_t tail = length / 2;
    return std::string(text.substr(0, length - tail)).append(text.substr(text.size() - tail));
}

}  // namespace qv::QVString

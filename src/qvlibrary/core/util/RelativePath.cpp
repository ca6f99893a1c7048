/*
 * Resolves a slash-style relative path against a module path whose folders are separated by dots.
 */
#include "qvlibrary/core/util/RelativePath.hpp"

namespace qv {
namespace {

std::string_view withoutLastComponent(std::string_view path) {
    // The result of an earlier call ends in a dot, which must go before the next folder can:
    // "a.b.c" gives "a.b.", then "a.".
    if (path.ends_with('.')) path.remove_suffix(1);
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(0, dot + 1);
}

}  // namespace

std::string relativePath(std::string path, std::string_view origin) {
    constexpr std::string_view kUp = "../";
    origin = withoutLastComponent(origin);
    for (auto up = path.find(kUp); up != std::string::npos; up = path.find(kUp, up)) {
        path.erase(up, kUp.size());
        origin = withoutLastComponent(origin);
    }
    return path.insert(0, origin);
}

}  // namespace qv

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text with "***" for the value of every "name=value" in it: for printing an address, a form,
/// or a reply that holds one.
inline std::string maskField(std::string text, std::string_view name) {
    const std::string key = std::string(name) + "=";
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        at += key.size();
        text.replace(at, text.find_first_of("&\"\\ \n", at) - at, "***");
    }
    return text;
}

}  // namespace engine

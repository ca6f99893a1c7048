#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The three pieces of a path such as "qvlibrary.old.Twitter-v1".
struct ModulePath {
    std::string folder;  ///< With its final dot; empty when there is none.
    std::string name;
    std::string version;  ///< Empty when there is none.

    static ModulePath parse(std::string_view path);

    std::string unversioned() const { return folder + name; }
    std::string text() const {
        return version.empty() ? unversioned() : unversioned() + "-" + version;
    }
};

/// The pieces between the separators. An empty piece at either end is dropped; others stay.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator);

}  // namespace qv

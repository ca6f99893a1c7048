/*
 * One table serves the lookups in both directions, so a spelling changed there no longer matches
 * records already saved with the old one.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/storage/Files.hpp"

namespace engine {

/// How the base directories are written in records that are saved or sent.
inline constexpr std::array<std::pair<Directory, std::string_view>, 4> kDirectoryNames{{
    {Directory::resource, "ResourceDirectory"},
    {Directory::documents, "DocumentsDirectory"},
    {Directory::caches, "CachesDirectory"},
    {Directory::temporary, "TemporaryDirectory"},
}};

// A directory without a row in the table still compiles and falls through to the last return.
constexpr std::string_view nameOf(Directory directory) {
    for (const auto& [known, name] : kDirectoryNames) {
        if (known == directory) return name;
    }
    return "";
}

// The match is exact, case included: "CachesDirectory" gives `Directory::caches`, "caches" gives
// `nullopt`.
constexpr std::optional<Directory> directoryNamed(std::string_view name) {
    for (const auto& [directory, known] : kDirectoryNames) {
        if (known == name) return directory;
    }
    return std::nullopt;
}

}  // namespace engine

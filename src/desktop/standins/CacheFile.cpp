#include "desktop/standins/CacheFile.hpp"

#include <nlohmann/json.hpp>

#include "desktop/Prelude.hpp"
#include "engine/base/Faults.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {

std::optional<std::string> CacheFile::read() const {
    try {
        return require<Files>().read(name, Directory::caches);
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
        return std::nullopt;
    }
}

void CacheFile::write(std::string_view bytes) const {
    try {
        require<Files>().write(name, Directory::caches, bytes);
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
}

Json CacheFile::readJson() const {
    return parseJson(read().value_or("")).value_or(nullptr);
}

}  // namespace desktop

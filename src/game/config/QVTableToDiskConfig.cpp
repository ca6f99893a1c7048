/*
 * Builds both table locations from the library path, listing the database ahead of the files for
 * loading.
 */
#include "game/config/QVTableToDiskConfig.hpp"

#include "qvlibrary/core/QVConfig.hpp"

namespace game {

QVTableToDiskConfig tableToDiskConfig() {
    const std::string database = configQV().libPath + "QVTableToDB";
    const std::string files = configQV().libPath + "QVTableToFile";
    return {.primary = database, .fallback = std::vector{database, files}};
}

}  // namespace game

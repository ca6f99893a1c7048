#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace game {

/// Tables are saved in the database, on the simulator too. The files of earlier builds still load.
QVTableToDiskConfig tableToDiskConfig();

}  // namespace game

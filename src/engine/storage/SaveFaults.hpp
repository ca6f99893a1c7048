#pragma once

#include <system_error>

namespace engine {

/// What keeps a save from the disk, as the player is told of it.
enum class SaveFault { noSpace, readOnly, diskErrors, damaged, locked, forbidden, other };

/// The kind of a system's cause, or of SQLite's (`sqliteCategory`) by its primary code.
SaveFault faultOf(std::error_code cause);

}  // namespace engine

#pragma once

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {

/// Dumps where an object is and how it shows, and with `printChildren` what a group holds.
void printTable(const DisplayObject& object, const PrintTableOptions& options = {});

}  // namespace qv

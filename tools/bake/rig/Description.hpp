#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "bake/art/Formula.hpp"
#include "bake/core/Files.hpp"

namespace bake {

/// A part of a rig's description or of a skeleton file. Records keep their order.
using Description = nlohmann::ordered_json;

/// Skeleton files are read at a quarter of their size.
constexpr double kFileUnits = 4;

/// Reads JSON with comments. A record's member whose key holds "#", and a list's record whose name
/// does, stands for two: one with 1 for "#" and -1 for "$side", one with 2 and 1.
Description readDescription(const Path& file);

/// The member, or a null value that is safe to loop over.
const Description& member(const Description& record, const std::string& key);

/// A number, or a text that is a formula.
double numberOf(const Description& value, const Scope& scope);

/// The number as it goes into a skeleton file.
Description rounded(double number);

}  // namespace bake

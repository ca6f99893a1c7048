#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"

namespace game {

/// Where the resolver has the `FixtureModule` whose "run" rewrites the clients' save file for
/// version 2.
inline constexpr char kVersion2FixturePath[] = "Fixtures.Version2Fixture";

QVVersionConfig versionConfig();

}  // namespace game

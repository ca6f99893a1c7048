#pragma once

#include "qvlibrary/core/Prelude.hpp"

/// The game uses the library's names, and through them the engine's, bare.
namespace game {
using namespace qv;
}

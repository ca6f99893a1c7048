#pragma once

#include "engine/base/Event.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/time/Duration.hpp"

/// The library is written in the engine's vocabulary, so it uses the engine's names bare.
namespace qv {
using namespace engine;
}

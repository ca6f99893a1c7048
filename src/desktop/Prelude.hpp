#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/time/Duration.hpp"

namespace desktop {

using namespace engine;

}  // namespace desktop

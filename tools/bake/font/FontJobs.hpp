#pragma once

#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

/// The bitmap fonts of the game and the library, and the system font, from installed typefaces.
std::vector<Job> fontJobs();

}  // namespace bake

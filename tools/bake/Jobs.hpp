#pragma once

#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

/// Everything there is to bake from the project at `root`.
std::vector<Job> allJobs(const Path& root);

}  // namespace bake

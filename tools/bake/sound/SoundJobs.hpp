#pragma once

#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

/// A job for each ".sound" file under `folder`. Its sounds go to the same place under the resource
/// folder as the file has under `folder`.
std::vector<Job> soundJobs(const Path& folder);

}  // namespace bake

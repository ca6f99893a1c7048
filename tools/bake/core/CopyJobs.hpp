#pragma once

#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

/// Ships `file` as it is, under `name`.
Job copyJob(const Path& file, const Path& name);

/// Ships every file under `folder` as it is.
std::vector<Job> copyJobs(const Path& folder);

}  // namespace bake

#pragma once

#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

/// A job for each file named "*.rig.jsonc" in the folder "rigs" of `art`, which bakes the rig's
/// sheet and its skeleton files. art/rigs/README.md describes the sources.
std::vector<Job> rigJobs(const Path& art);

}  // namespace bake

#pragma once

#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

/// A job for each sheet (a folder whose name ends in "-sheet") and for each other drawing under
/// `art`. Where a source lies in that folder is where its picture lies in the resource folder.
std::vector<Job> artJobs(const Path& art);

}  // namespace bake

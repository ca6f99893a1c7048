#pragma once

#include <string>
#include <vector>

#include "bake/core/Job.hpp"

namespace bake {

struct RunOptions {
    Path output;  ///< The resource folder.
    Path cache;
    std::string version;  ///< Stands for the baker's code: under another version all is rebaked.
    int threads = 1;
};

struct RunReport {
    int baked = 0;
    int fromCache = 0;
    std::vector<std::string> errors;
};

/// Makes the resource folder hold what the jobs write, doing only the work that changes ask for.
/// Files of an earlier run that no job writes any more are removed. One failure stops no other job.
RunReport runJobs(const std::vector<Job>& jobs, const RunOptions& options);

}  // namespace bake

/*
 * Builds jobs that write a file's bytes unchanged, keeping paths relative to the folder.
 */
#include "bake/core/CopyJobs.hpp"

namespace bake {

Job copyJob(const Path& file, const Path& name) {
    // Captures copies of both paths, because the job runs after this call has returned.
    return {.name = "copy of " + name.string(), .inputs = {file}, .run = [=](const Output& output) {
                output.write(name, readFile(file));
            }};
}

std::vector<Job> copyJobs(const Path& folder) {
    std::vector<Job> jobs;
    for (const Path& file : filesUnder(folder)) {
        jobs.push_back(copyJob(file, file.lexically_relative(folder)));
    }
    return jobs;
}

}  // namespace bake

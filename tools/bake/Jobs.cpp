#include "bake/Jobs.hpp"

#include "bake/core/CopyJobs.hpp"
#include "bake/sound/SoundJobs.hpp"

namespace bake {

std::vector<Job> allJobs(const Path& root) {
    const std::vector<std::vector<Job>> groups{
        copyJobs(root / "resources"),
        soundJobs(root / "sound"),
    };
    std::vector<Job> jobs;
    for (const auto& group : groups) {
        jobs.insert(jobs.end(), group.begin(), group.end());
    }
    return jobs;
}

}  // namespace bake

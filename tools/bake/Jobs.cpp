/*
 * Joins the jobs of each kind of source into one list, keeping the order of the groups.
 */
#include "bake/Jobs.hpp"

#include "bake/art/ArtJobs.hpp"
#include "bake/core/CopyJobs.hpp"
#include "bake/font/FontJobs.hpp"
#include "bake/rig/RigJobs.hpp"
#include "bake/sound/SoundJobs.hpp"

namespace bake {

std::vector<Job> allJobs(const Path& root) {
    // Art and rigs read the same folder; artJobs skips drawings under "rigs".
    const std::vector<std::vector<Job>> groups{
        artJobs(root / "art"),        rigJobs(root / "art"),     fontJobs(),
        copyJobs(root / "resources"), soundJobs(root / "sound"),
    };
    std::vector<Job> jobs;
    for (const auto& group : groups) {
        jobs.insert(jobs.end(), group.begin(), group.end());
    }
    return jobs;
}

}  // namespace bake

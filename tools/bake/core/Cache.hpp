#pragma once

#include <optional>
#include <string>

#include "bake/core/Job.hpp"

namespace bake {

/// The results of jobs, a folder for each key. Several bakers may use one cache at once.
class Cache {
public:
    explicit Cache(Path folder);

    /// The folder of a result that is there already.
    std::optional<Path> find(const std::string& key) const;

    /// Runs `bake` and gives the folder of its result. If it fails, nothing is kept.
    Path fill(const std::string& key, const std::function<void(const Output&)>& bake) const;

    /// Drops the results that have gone unused longest, so that the cache does not grow for ever.
    void prune() const;

private:
    Path folder_;
};

}  // namespace bake

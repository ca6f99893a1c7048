#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "bake/core/Runner.hpp"
#include "support/TemporaryFolder.hpp"

namespace bake {

/// A folder of sources, a resource folder and a cache, all empty at first.
class BakeTest : public testing::Test {
protected:
    void write(const Path& name, std::string_view text) const { writeFile(sources / name, text); }
    std::string baked(const Path& name) const { return readFile(options.output / name); }
    bool isBaked(const Path& name) const { return std::filesystem::exists(options.output / name); }
    RunReport run(const std::vector<Job>& jobs) const { return runJobs(jobs, options); }

    support::TemporaryFolder folder;
    Path sources = folder.path() / "sources";
    RunOptions options{
        .output = folder.path() / "resources", .cache = folder.path() / "cache", .threads = 2};
};

}  // namespace bake

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/core/Files.hpp"

namespace bake {

/// Where a job leaves its files. Names are relative to the resource folder.
class Output {
public:
    explicit Output(Path folder) : folder_(std::move(folder)) {}

    void write(const Path& name, std::string_view bytes) const { writeFile(folder_ / name, bytes); }

    /// The place of a file that a library writes by itself.
    Path file(const Path& name) const {
        std::filesystem::create_directories((folder_ / name).parent_path());
        return folder_ / name;
    }

private:
    Path folder_;
};

/// A piece of baking. It runs on any thread, and only when its inputs or the baker have changed,
/// so what it writes must depend on nothing else.
struct Job {
    std::string name;          ///< Unique among the jobs.
    std::vector<Path> inputs;  ///< Files, or folders with all they hold.
    std::function<void(const Output&)> run;
};

}  // namespace bake

/*
 * Stores each result as a folder named by its key, with the folder's modification time standing
 * for its last use. `find` renews that time, `fill` bakes into a draft and renames it into place,
 * and `prune` goes by the times.
 */
#include "bake/core/Cache.hpp"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kResultsKept = 2000;

}  // namespace

Cache::Cache(Path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

std::optional<Path> Cache::find(const std::string& key) const {
    std::error_code missing;
    // Touching the folder also tests for it, since this fails if it is missing.
    fs::last_write_time(folder_ / key, fs::file_time_type::clock::now(), missing);
    if (missing) return std::nullopt;
    return folder_ / key;
}

Path Cache::fill(const std::string& key, const std::function<void(const Output&)>& bake) const {
    // The process id keeps bakers' drafts apart. Within one process, a key must not be filled by
    // two threads at once.
    const Path draft = folder_ / fmt::format("{}.{}", key, getpid());
    fs::remove_all(draft);
    fs::create_directories(draft);
    try {
        bake(Output(draft));
    } catch (...) {
        fs::remove_all(draft);
        throw;
    }
    std::error_code error;
    fs::rename(draft, folder_ / key, error);
    // Does nothing after a successful rename, which has moved the draft away.
    fs::remove_all(draft);
    // Renaming fails when another baker has finished the same job first, which is just as good.
    if (!fs::is_directory(folder_ / key)) throw fs::filesystem_error("no result", draft, error);
    return folder_ / key;
}

void Cache::prune() const {
    std::error_code goneMeanwhile;
    std::vector<std::pair<fs::file_time_type, Path>> results;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        results.emplace_back(entry.last_write_time(goneMeanwhile), entry.path());
    }
    std::ranges::sort(results, std::greater{});
    for (std::size_t i = kResultsKept; i < results.size(); ++i) {
        fs::remove_all(results[i].second, goneMeanwhile);
    }
}

}  // namespace bake

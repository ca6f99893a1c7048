#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

/// The folder of the saved game, locked against other copies of the program while this exists.
class DataFolder {
public:
    /// Makes the folder if need be; without a path it is the user's own. Throws when it cannot be
    /// written or is in use.
    explicit DataFolder(const std::optional<std::filesystem::path>& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace desktop

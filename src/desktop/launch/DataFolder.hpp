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

/// Takes the lock of an open folder for this program alone. Throws when another copy holds it, and
/// when it cannot be taken at all, as the folder would then be shared unawares.
void lockDataFolder(int folder, const std::filesystem::path& path);

}  // namespace desktop

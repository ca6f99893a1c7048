#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace desktop {

/// The folder of the saved game, locked against other copies of the program while this exists:
/// the folder itself, and each of the folders inside it where the saves really are, wherever a
/// link of the player's leads, so that two data folders that share one through a link are not
/// played at once.
class DataFolder {
public:
    /// Makes the folder and those inside it if need be; without a path it is the user's own.
    /// Throws when it cannot be written or is in use.
    explicit DataFolder(const std::optional<std::filesystem::path>& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The folders whose names changed as this made folders in them, to be flushed.
    const std::vector<std::filesystem::path>& changedFolders() const { return changed_; }

private:
    void lockInside(std::string_view name);

    std::filesystem::path path_;
    std::vector<std::filesystem::path> changed_;
    std::vector<int> locks_;
};

/// Takes the lock of an open folder for this program alone. Throws when another copy holds it, and
/// when it cannot be taken at all, as the folder would then be shared unawares.
void lockDataFolder(int folder, const std::filesystem::path& path);

/// The same of a folder that the saves are kept in, named as the player would find it.
void lockFolder(int folder, std::string_view named);

}  // namespace desktop

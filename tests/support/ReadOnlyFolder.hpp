#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include <linux/capability.h>

namespace support {

/// Keeps this thread to the permissions of files for as long as it lives. Root would read and write
/// all the same, so the thread gives up its power to override them meanwhile.
class KeptToPermissions {
public:
    KeptToPermissions();
    ~KeptToPermissions();

    KeptToPermissions(const KeptToPermissions&) = delete;
    KeptToPermissions& operator=(const KeptToPermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities_[_LINUX_CAPABILITY_U32S_3]{};
};

/// Takes the write permissions off a folder and everything in it for as long as it lives, and puts
/// them back after.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    KeptToPermissions kept_;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> permissions_;
};

/// Takes every permission off a file that is there for as long as it lives, so that it cannot be
/// opened, and puts them back after.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path file);
    ~UnreadableFile();

    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    KeptToPermissions kept_;
    std::filesystem::path file_;
    std::filesystem::perms permissions_;
};

}  // namespace support

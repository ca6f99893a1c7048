#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include <linux/capability.h>

namespace support {

/// Takes the write permissions off a folder and everything in it for as long as it lives, and puts
/// them back after. Root would write all the same, so this thread also gives up its power to
/// override permissions meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> permissions_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities_[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace support

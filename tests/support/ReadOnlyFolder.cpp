#include "support/ReadOnlyFolder.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const fs::path& folder) {
    if (syscall(SYS_capget, &header_, capabilities_) != 0) {
        throw std::runtime_error(fmt::format("no capabilities: {}", std::strerror(errno)));
    }
    auto lessened = capabilities_;
    lessened[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, lessened);

    permissions_.emplace_back(folder, fs::status(folder).permissions());
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        permissions_.emplace_back(entry.path(), entry.symlink_status().permissions());
    }
    for (const auto& [path, permissions] : permissions_) {
        fs::permissions(path, permissions & ~kWrite);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    syscall(SYS_capset, &header_, capabilities_);
    for (const auto& [path, permissions] : permissions_) {
        std::error_code gone;
        fs::permissions(path, permissions, gone);
    }
}

}  // namespace support

/*
 * Changes file modes and the thread's effective capabilities in constructors, and puts both back
 * in destructors. The file guards hold a `KeptToPermissions` as their first member, so
 * capabilities drop before the first mode changes and return after the modes do.
 */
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

KeptToPermissions::KeptToPermissions() {
    if (syscall(SYS_capget, &header_, capabilities_) != 0) {
        throw std::runtime_error(fmt::format("no capabilities: {}", std::strerror(errno)));
    }
    auto lessened = capabilities_;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // The permitted set keeps both bits, which is what lets the destructor raise them again.
        lessened[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
    }
    syscall(SYS_capset, &header_, lessened);
}

KeptToPermissions::~KeptToPermissions() {
    syscall(SYS_capset, &header_, capabilities_);
}

ReadOnlyFolder::ReadOnlyFolder(const fs::path& folder) {
    permissions_.emplace_back(folder, fs::status(folder).permissions());
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        permissions_.emplace_back(entry.path(), entry.symlink_status().permissions());
    }
    for (const auto& [path, permissions] : permissions_) {
        // Mode 0755 becomes 0555: read and search stay, so the destructor still reaches the paths
        // inside.
        fs::permissions(path, permissions & ~kWrite);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    for (const auto& [path, permissions] : permissions_) {
        // With an error code, a path deleted meanwhile does not make the destructor throw.
        std::error_code gone;
        fs::permissions(path, permissions, gone);
    }
}

UnreadableFile::UnreadableFile(fs::path file)
    : file_(std::move(file)), permissions_(fs::status(file_).permissions()) {
    fs::permissions(file_, fs::perms::none);
}

UnreadableFile::~UnreadableFile() {
    std::error_code gone;
    fs::permissions(file_, permissions_, gone);
}

}  // namespace support

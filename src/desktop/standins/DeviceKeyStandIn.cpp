#include "desktop/standins/DeviceKeyStandIn.hpp"

#include "desktop/Prelude.hpp"
#include "desktop/standins/CacheFile.hpp"
#include "engine/net/Cipher.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace desktop {
namespace {

constexpr CacheFile kKeyFile{"Keychain/DeviceKey"};

/// A new key, once it is in its file.
std::optional<std::string> madeKey() {
    // The folder is the owner's alone before the key is in it, and its name is brought to the
    // disk like the key's.
    const auto& files = require<Files>();
    const auto folder = files.path(kKeyFile.name, Directory::caches).parent_path();
    std::error_code error;
    if (create_directory(folder, error)) files.writer().flushFolder(folder.parent_path());
    if (!error) permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) return std::nullopt;

    const std::string made = secureRandomBytes(kCipherKeySize);
    kKeyFile.write(made);
    return kKeyFile.read() == made ? std::optional(made) : std::nullopt;
}

}  // namespace

std::optional<std::string> DeviceKeyStandIn::key() {
    // One object is returned on every path, so the key kept in the file is never moved: GCC 12
    // warns of a copy out of bounds when a string whose size it knows is moved, though a string
    // of that size is never held in place.
    std::optional<std::string> key = kKeyFile.read();
    if (!key || key->size() != kCipherKeySize) key = madeKey();
    return key;
}

}  // namespace desktop

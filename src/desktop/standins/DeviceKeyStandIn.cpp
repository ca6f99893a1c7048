#include "desktop/standins/DeviceKeyStandIn.hpp"

#include "desktop/Prelude.hpp"
#include "desktop/standins/CacheFile.hpp"
#include "engine/net/Cipher.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace desktop {

std::optional<std::string> DeviceKeyStandIn::key() {
    constexpr CacheFile kFile{"Keychain/DeviceKey"};
    if (auto kept = kFile.read(); kept && kept->size() == kCipherKeySize) return kept;

    // The folder is the owner's alone before the key is in it, and its name is brought to the
    // disk like the key's.
    const auto& files = require<Files>();
    const auto folder = files.path(kFile.name, Directory::caches).parent_path();
    std::error_code error;
    if (create_directory(folder, error)) files.writer().flushFolder(folder.parent_path());
    if (!error) permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) return std::nullopt;

    const std::string made = secureRandomBytes(kCipherKeySize);
    kFile.write(made);
    return kFile.read() == made ? std::optional(made) : std::nullopt;
}

}  // namespace desktop

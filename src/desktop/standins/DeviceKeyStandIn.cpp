#include "desktop/standins/DeviceKeyStandIn.hpp"

#include "desktop/Prelude.hpp"
#include "desktop/standins/CacheFile.hpp"
#include "engine/net/Cipher.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {

std::optional<std::string> DeviceKeyStandIn::key() {
    constexpr CacheFile kFile{"Keychain/DeviceKey"};
    if (auto kept = kFile.read(); kept && kept->size() == kCipherKeySize) return kept;

    const auto folder = require<Files>().path(kFile.name, Directory::caches).parent_path();
    std::error_code error;
    create_directories(folder, error);
    permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) return std::nullopt;

    const std::string made = secureRandomBytes(kCipherKeySize);
    kFile.write(made);
    return kFile.read() == made ? std::optional(made) : std::nullopt;
}

}  // namespace desktop

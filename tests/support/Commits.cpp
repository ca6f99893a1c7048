#include "support/Commits.hpp"

#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace support {

int commitsOf(std::string_view database) {
    using namespace engine;
    constexpr std::size_t kCounterAt = 24;  // Four bytes, the most significant first.
    const std::string header = require<Files>().read(database, Directory::documents).value();
    int count = 0;
    for (std::size_t at = kCounterAt; at < kCounterAt + 4; ++at) {
        count = count * 256 + static_cast<unsigned char>(header.at(at));
    }
    return count;
}

}  // namespace support

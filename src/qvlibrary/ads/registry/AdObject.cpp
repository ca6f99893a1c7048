#include "qvlibrary/ads/registry/AdObject.hpp"

#include <fmt/format.h>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

std::string toText(const AdObject& ad) {
    return fmt::format("{{ adObject:{}; {} }}", fmt::ptr(&ad),
                       ad.network ? toText(*ad.network) : "network nil");
}

}  // namespace qv

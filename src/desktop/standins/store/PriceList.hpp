#pragma once

#include "engine/native/StoreRecords.hpp"

namespace desktop {

/// How the pretend store lists a product. One that it has no entry for costs the lowest price.
engine::StoreProduct listingOf(const std::string& identifier);

}  // namespace desktop

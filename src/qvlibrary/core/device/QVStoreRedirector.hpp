#pragma once

#include <optional>
#include <string>

namespace qv::QVStoreRedirector {

struct Params {
    std::string appleID;
    std::optional<std::string> nookAppEAN;
    std::string bundleID;
};

/// Sends the player to an application's page in the current store: in the store's own popup, else
/// by a web link where the store has one.
void redirect(const Params& params);

}  // namespace qv::QVStoreRedirector

#pragma once

#include <string>

namespace qv {

/// The link by which each store's build can register an install with the maker.
struct QVRegisterConfig {
    std::string iOS;
    std::string android;
    std::string amazon;
};

namespace QVRegister {

/// Publishes the install in the next step, if the build has the social plug-in.
void registerInstall();

}  // namespace QVRegister

}  // namespace qv

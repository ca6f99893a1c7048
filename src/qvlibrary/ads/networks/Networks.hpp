#pragma once

namespace qv {

/// Gives each network name of the registry its module.
void defineAdNetworks();

}  // namespace qv

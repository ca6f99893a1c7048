#pragma once

namespace qv::old {

/// Registers the legacy versions of the services with the resolver. None is built before it is
/// asked for by its versioned name: `require<QVRequire>().load<old::QVFBV2>("QVFB-v2")`.
void defineLegacyServices();

}  // namespace qv::old

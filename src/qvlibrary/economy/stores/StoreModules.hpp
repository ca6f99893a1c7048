#pragma once

#include "engine/native/StorePlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Registers the store modules with the resolver.
void defineStoreModules();

/// The module of the build's one store, or the debug store where the build asks for that.
Ref<StoreModule> loadStoreModule();

}  // namespace qv

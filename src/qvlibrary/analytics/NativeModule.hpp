#pragma once

#include "engine/base/Console.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/Plugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A module that is linked into the application; null, with a printed line, when it is not.
template <class Interface>
Ref<Interface> findNativeModule() {
    auto module = require<Plugins>().find<Interface>(Interface::kName);
    if (!module) printLine("Engine Enterprise: {} missing.", Interface::kName);
    return module;
}

}  // namespace qv

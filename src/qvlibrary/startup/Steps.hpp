#pragma once

#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Runs one step of a start-up. A failure is reported under the module's name, and start-up goes
/// on.
void runStep(const std::string& moduleName, const Action& step);

/// The step that builds a module at this point of the order, instead of on its first use.
template <class Module>
void loadModule(const std::string& moduleName) {
    runStep(moduleName, [] { require<Module>(); });
}

}  // namespace qv

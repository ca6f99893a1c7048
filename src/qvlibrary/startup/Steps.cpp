/*
 * Passes a start-up step to the resolver's `attempt`, along with the name to report.
 */
#include "qvlibrary/startup/Steps.hpp"

#include "qvlibrary/core/QVRequire.hpp"

namespace qv {

void runStep(const std::string& moduleName, const Action& step) {
    require<QVRequire>().attempt(moduleName, step);
}

}  // namespace qv

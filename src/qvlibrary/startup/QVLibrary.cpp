#include "qvlibrary/startup/QVLibrary.hpp"

#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/startup/Sequences.hpp"
#include "qvlibrary/startup/Steps.hpp"

namespace qv {

QVLibrary::QVLibrary() {
    requireLegacy();
    if (configQV().debug && configQV().debugTools) {
        runStep("QVDebug", [] { require<QVDebug>().setEnabled(true); });
    }
}

}  // namespace qv

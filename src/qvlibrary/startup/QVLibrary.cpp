#include "qvlibrary/startup/QVLibrary.hpp"

#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/startup/Sequences.hpp"
#include "qvlibrary/startup/Steps.hpp"

namespace qv {

QVLibrary::QVLibrary() {
    requireLegacy();
}

}  // namespace qv

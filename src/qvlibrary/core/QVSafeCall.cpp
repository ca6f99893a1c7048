/*
 * Raises the current exception as a fault, with a stack trace for the given place.
 */
#include "qvlibrary/core/QVSafeCall.hpp"

#include "engine/base/Faults.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/StackTrace.hpp"

namespace qv::QVSafeCall {

void reportCaught(std::source_location place) {
    // Call from a catch handler, where an exception is current.
    require<Faults>().raise({.errorMessage = currentExceptionText(),
                             .stackTrace = stackTraceAt(place),
                             .safeCall = true});
}

}  // namespace qv::QVSafeCall

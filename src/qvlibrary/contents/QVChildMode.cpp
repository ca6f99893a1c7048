/*
 * Derives the child state from an age, keeps it in the settings and tells listeners when it is
 * set.
 */
#include "qvlibrary/contents/QVChildMode.hpp"

#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv::QVChildMode {
namespace {

constexpr double kAgeLimit = 13;
constexpr char kChildMode[] = "kChildMode";

}  // namespace

void updateChildMode(std::optional<double> age) {
    if (!age) return;
    const bool isChild = *age <= kAgeLimit;
    // An absent state differs from both true and false, so the first known age is stored and
    // posted even for an adult.
    if (isChildModeEnabled() != isChild) setChildModeState(isChild);
}

void setChildModeState(bool enabled) {
    // Written before the signal, so a listener that calls `isChildModeEnabled` reads the new
    // state.
    require<QVSettings>().write(kChildMode, enabled);
    sharedBus().notify(childModeNotification, enabled);
}

std::optional<bool> isChildModeEnabled() {
    return require<QVSettings>().readAs(kChildMode, asBool);
}

}  // namespace qv::QVChildMode

/*
 * Does the whole start-up inside the constructor, without spreading it over frames. The full
 * service sequence comes first, because the later steps use what it has built: tags, version
 * check, debug tools where the configuration asks for them, and finally the listeners that track a
 * load at each start and resume.
 */
#include "qvlibrary/startup/QVLibrary.hpp"

#include "engine/base/Application.hpp"
#include "qvlibrary/analytics/QVVersionChecker.hpp"
#include "qvlibrary/analytics/engagement/QVOmniata.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/startup/Sequences.hpp"
#include "qvlibrary/startup/Steps.hpp"

namespace qv {
namespace {

/// What the last run fetched takes effect now, and what this one fetches at the next launch.
void refreshTags() {
    tags().apply();
    tags().fetch();
}

void checkVersion() {
    if (!QVVersionChecker::validateAppVersion()) QVVersionChecker::showBlockedVersionPopup();
}

}  // namespace

QVLibrary::QVLibrary() {
    requireLegacy();
    runStep("QVTagsManager", refreshTags);
    runStep("QVVersionChecker", checkVersion);
    // Both flags are needed; `debug` alone leaves the tools off.
    if (configQV().debug && configQV().debugTools) {
        runStep("QVDebug", [] { require<QVDebug>().setEnabled(true); });
    }
    for (const auto type : {SystemEvent::Type::start, SystemEvent::Type::resume}) {
        listeners_ += require<Application>().on(type, [] { require<QVOmniata>().trackLoad(); });
    }
}

}  // namespace qv

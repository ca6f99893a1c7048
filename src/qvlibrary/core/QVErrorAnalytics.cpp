#include "qvlibrary/core/QVErrorAnalytics.hpp"

#include <set>

#include "engine/base/Console.hpp"
#include "engine/base/Faults.hpp"
#include "engine/base/Guarded.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/util/ErrorAlerts.hpp"

namespace qv::QVErrorAnalytics {
namespace {

struct Front {
    Sink crashReporter;
    bool reporting = false;  ///< A fault of the crash reporter's own is not sent back to it.
    std::set<std::string> sentOnce;
};

}  // namespace

void init(Sink crashReporter) {
    require<Front>().crashReporter = std::move(crashReporter);
}

void sendErrorMessage(const std::string& description, const std::string& stackTrace) {
    require<Faults>().record(description);
    auto& front = require<Front>();
    if (!front.crashReporter) {
        if (configQV().debug) {
            printText("QVErrorAnalytics.sendErrorMessage called with no QVCrashlytics!");
        }
    } else if (!std::exchange(front.reporting, true)) {
        guarded([&] { front.crashReporter(description, stackTrace); });
        front.reporting = false;
    }
    if (configQV().debug) QVUtil::showRecoverableError(description, stackTrace);
}

void sendErrorMessageOnce(const std::string& description, const std::string& stackTrace) {
    if (require<Front>().sentOnce.insert(description).second) {
        sendErrorMessage(description, stackTrace);
    }
}

}  // namespace qv::QVErrorAnalytics

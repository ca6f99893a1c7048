#include "qvlibrary/core/debug/QVTracker.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {
namespace {

void misused(const QVTracker::Tracker& tracker, std::string_view how) {
    if (!configQV().debug) return;
    printTable(fmt::format("{}", tracker.lock().get()));
    fail("ERROR : QVTracker : {}", how);
}

}  // namespace

void QVTracker::tracker_track(const Tracker& tracker) {
    if (trackers_.insert(tracker)) return;
    misused(tracker, "track : Cannot track - trackedObject are already tracked by this tracker.");
}

void QVTracker::tracker_untrack(const Tracker& tracker) {
    if (trackers_.erase(tracker.lock().get())) return;
    misused(tracker, "untrack : Cannot untrack - trackedObject are not tracked by this tracker.");
}

}  // namespace qv

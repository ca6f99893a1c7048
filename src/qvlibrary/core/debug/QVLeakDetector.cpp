#include "qvlibrary/core/debug/QVLeakDetector.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/time/Clocks.hpp"

namespace qv {
namespace {

constexpr const char* kTimer = "kLeakDetector";

}  // namespace

void QVLeakDetector::start(Params params) {
    if (hasTimer(kTimer)) return;
    startTimer(
        kTimer, params.delay, [this, params] { list(params); }, Repeat::forever);
}

void QVLeakDetector::stop() {
    stopTimer(kTimer);
}

void QVLeakDetector::list(const Params& params) const {
    const std::string time = formatNumber(wallTime().count());
    const auto alive = objects_.members();
    printLine("= QVLeakDetector START = : \t{}\t{}", fmt::ptr(this), time);
    for (const auto& object : alive) {
        params.print ? params.print(object.get()) : printLine("{}", object.get());
    }
    printLine("Sprig objects tracked:\t{}", alive.size());
    printLine("= QVLeakDetector  END  = : \t{}\t{}", fmt::ptr(this), time);
}

}  // namespace qv

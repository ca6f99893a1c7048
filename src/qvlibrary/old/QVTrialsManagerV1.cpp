/*
 * Works out refills from the time saved in the settings, not from a running timer, so time spent
 * outside the game counts too. `init` sets the starting time if there is none, `check` turns
 * elapsed time into steps, and `update` adds the credits.
 */
#include "qvlibrary/old/QVTrialsManagerV1.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/Clocks.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv::old {
namespace {

constexpr const char* kSettingsKey = "kTrialsManagerKey";

std::optional<std::int64_t> lastUpdateTime() {
    return asInt64(field(require<QVSettings>().read(kSettingsKey), "lastUpdateTime"));
}

void countFromNow() {
    require<QVSettings>().write(kSettingsKey, {{"lastUpdateTime", epochSeconds()}});
}

}  // namespace

void QVTrialsManagerV1::init(Params params) {
    params_ = std::move(params);
    // Both values are used as divisors, so neither may be zero.
    if (params_.updateTime <= 0s) params_.updateTime = Params{}.updateTime;
    if (params_.trialsForUpdate <= 0) params_.trialsForUpdate = Params{}.trialsForUpdate;
    if (!lastUpdateTime()) countFromNow();
}

void QVTrialsManagerV1::check() const {
    // With steps of 10 s, 25 s give 2.5 and so 2 steps. A clock set back gives a negative number,
    // which grants nothing.
    const double steps = std::floor(sinceLastUpdate() / params_.updateTime);
    if (steps < 1) return;
    countFromNow();
    update(steps);
}

void QVTrialsManagerV1::update(double steps) const {
    if (isMaxed()) return;
    // At 49 of 50, three steps of 1 add 1, not 3.
    require<QVCredits>().addCredits(params_.trialsCredit,
                                    std::min(params_.trialsForUpdate * steps, missing()));
}

Seconds QVTrialsManagerV1::timeToFullTrials() const {
    return std::max(missing(), 0.0) * params_.updateTime / params_.trialsForUpdate;
}

double QVTrialsManagerV1::missing() const {
    return params_.maxTrials - require<QVCredits>().getCredits(params_.trialsCredit);
}

Seconds QVTrialsManagerV1::sinceLastUpdate() {
    const std::int64_t now = epochSeconds();
    // Without a saved time the difference is zero.
    return Seconds(static_cast<double>(now) - static_cast<double>(lastUpdateTime().value_or(now)));
}

}  // namespace qv::old

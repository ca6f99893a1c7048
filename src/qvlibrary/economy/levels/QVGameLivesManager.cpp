/*
 * Clamps a count of lives to its bounds and emits events for a change and for standing at the
 * minimum.
 */
#include "qvlibrary/economy/levels/QVGameLivesManager.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/Runtime.hpp"

namespace qv {

QVGameLivesManager::QVGameLivesManager(Params params) : params_(params), lives_(params.lives) {
    setLives(lives_);
}

void QVGameLivesManager::setLives(int value) {
    const int count = std::max(params_.minLives, std::min(params_.maxLives, value));
    // Stored before any event goes out, so a listener that reads `lives()` gets the new count.
    const int previous = std::exchange(lives_, count);
    auto& events = require<LivesEvents>();
    if (count != previous) {
        events.emit({LivesEvent::Phase::changed, this, count, initialLives(), previous < count});
    }
    if (count == params_.minLives)
        events.emit({LivesEvent::Phase::ended, this, count, initialLives()});
}

}  // namespace qv

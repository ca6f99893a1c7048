#pragma once

#include <limits>

#include "engine/base/Event.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

class QVGameLivesManager;

struct LivesEvent {
    enum class Phase { changed, ended };

    Phase phase = Phase::changed;
    QVGameLivesManager* target = nullptr;
    int lives = 0;
    int initialLives = 0;
    bool increased = false;
};

/// The "lives" event of every manager: `require<LivesEvents>().listen(...)`.
struct LivesEvents : Event<const LivesEvent&> {};

/// A count of lives between two bounds. It is not saved.
class QVGameLivesManager {
public:
    struct Params {
        int lives = 1;
        int maxLives = std::numeric_limits<int>::max();
        int minLives = 0;
    };

    /// Sets the initial count as `setLives` does, events included.
    explicit QVGameLivesManager(Params params);

    int lives() const { return lives_; }
    int initialLives() const { return params_.lives; }

    /// Announces a change, and then the end whenever the count is at its minimum.
    void setLives(int value);
    void increaseLives(int value = 1) { setLives(lives_ + value); }
    void decreaseLives(int value = 1) { increaseLives(-value); }
    void resetLives() { setLives(initialLives()); }

private:
    Params params_;
    int lives_;
};

}  // namespace qv

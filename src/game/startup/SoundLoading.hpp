#pragma once

#include <cstdint>
#include <deque>

#include "game/config/Prelude.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

namespace game {

/// Loads sound groups one record a step, from the step after the first frame on: the launch draws
/// sooner, and the loading screen lasts long enough for every record to be loaded before the
/// screens that play them open. A record that is played sooner is loaded by its play.
class SoundLoading {
public:
    SoundLoading();

    /// The group's records are loaded after those of the groups added before it.
    void add(const SoundGroup& group);

    bool done() const { return waiting_.empty(); }

private:
    void loadNext();

    std::deque<SoundRef> waiting_;
    std::int64_t firstStep_;
    Connection stepping_;
};

}  // namespace game

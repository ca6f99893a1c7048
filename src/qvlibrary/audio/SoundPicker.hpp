#pragma once

#include <map>

#include "qvlibrary/audio/SoundInfo.hpp"

namespace qv {

/// Decides which record a play is of: it keeps the minimum intervals and chooses among variants.
class SoundPicker {
public:
    /// Null when the play comes too soon after the last one.
    const SoundInfo* pick(SoundRef sound);

    /// Gives the member that was chosen last, if any, and lets the set begin afresh.
    const SoundInfo* forget(const SoundSet& set);

private:
    bool passesInterval(SoundRef sound, std::optional<Millis> minimumInterval);
    const SoundInfo* pickMember(const SoundSet& set);

    std::map<const SoundSet*, int> lastIndexForTitle_;
    std::map<SoundRef, Millis> lastTimePlayedTable_;
};

}  // namespace qv

/*
 * Turns a request to play into one record, or null when the play is to be dropped. `pick` checks
 * the minimum interval first and then, for a set, chooses a member and remembers its index, which
 * steers the next choice until `forget` removes it. The interval table is not touched by `forget`,
 * so a set's interval still holds after that.
 */
#include "qvlibrary/audio/SoundPicker.hpp"

#include "engine/base/Random.hpp"
#include "engine/time/Clocks.hpp"

namespace qv {
namespace {

int nextIndex(const SoundSet& set, std::optional<int> last) {
    const int count = static_cast<int>(set.members.size());
    // A single member must take this branch, since the draw below needs at least two.
    if (set.mode == SoundSet::Mode::sequentialLoop || count == 1) {
        return last ? (*last + 1) % count : 0;
    }
    auto& random = require<Random>();
    const int avoided = last ? *last : random.between(0, count - 1);
    // Draws from one place fewer and steps over the avoided index: with 4 members and 2 played
    // last, draws of 0, 1 and 2 give 0, 1 and 3.
    const int drawn = random.between(0, count - 2);
    return drawn >= avoided ? drawn + 1 : drawn;
}

const SoundInfo& memberAt(const SoundSet& set, int index) {
    return set.members[static_cast<std::size_t>(index)];
}

}  // namespace

const SoundInfo* SoundPicker::pick(SoundRef sound) {
    if (const SoundSet* set = sound.set()) {
        return passesInterval(sound, set->minimumInterval) ? pickMember(*set) : nullptr;
    }
    return passesInterval(sound, sound.record()->minimumInterval) ? sound.record() : nullptr;
}

const SoundInfo* SoundPicker::forget(const SoundSet& set) {
    const auto last = lastIndexForTitle_.extract(&set);
    return last ? &memberAt(set, last.mapped()) : nullptr;
}

bool SoundPicker::passesInterval(SoundRef sound, std::optional<Millis> minimumInterval) {
    if (!minimumInterval) return true;
    Millis& last = lastTimePlayedTable_[sound];
    // A dropped play does not move the time. With an interval of 100 ms and plays at 1000, 1060
    // and 1120, the second is dropped and the third passes.
    if (hasReached(*minimumInterval, launchTime() - last)) return false;
    last = launchTime();
    return true;
}

const SoundInfo* SoundPicker::pickMember(const SoundSet& set) {
    if (set.members.empty()) return nullptr;
    std::optional<int> last;
    if (const auto found = lastIndexForTitle_.find(&set); found != lastIndexForTitle_.end()) {
        last = found->second;
        // Looping music keeps its track until the set is stopped.
        const SoundInfo& track = memberAt(set, *last);
        // Going back through `pick` applies the track's own minimum interval, which is not looked
        // at for other members.
        if (track.isBackground && track.loops < 0) return pick(track);
    }
    const int index = nextIndex(set, last);
    lastIndexForTitle_[&set] = index;
    return &memberAt(set, index);
}

}  // namespace qv

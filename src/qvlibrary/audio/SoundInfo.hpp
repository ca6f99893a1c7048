#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// How Android before version 5 plays an effect.
enum class MediaAPIType {
    sfx,   ///< Preloaded, as a short event sound.
    sound  ///< By file, one at a time.
};

/// A sound record. The sound manager knows it by its address for the rest of the run, so define it
/// as a constant, and hold on to it through a `SoundRef`: it cannot be copied.
struct SoundInfo {
    struct Unique {
        Unique() = default;
        Unique(Unique&&) = default;
    };

    std::string file;
    bool isBackground = false;  ///< Music: streamed, and under the music switch.
    std::optional<MediaAPIType> mediaAPIType;
    int loops = 0;  ///< Passes after the first; negative for no end.
    std::optional<Millis> duration;
    std::vector<int> channel;  ///< Tried in order; any free channel when empty.
    std::optional<Millis> fadein;
    std::optional<Millis> fadeout;
    std::optional<Millis> minimumInterval;  ///< A play this soon after the last is dropped.
    bool dontStopSoundWhenDisablingSfx = false;
    [[no_unique_address]] Unique unique;
};

/// Variants of one sound, played and stopped like a record.
struct SoundSet {
    enum class Mode {
        random,  ///< Never the same member twice running.
        sequentialLoop
    };

    std::vector<SoundInfo> members;
    Mode mode = Mode::random;
    std::optional<Millis> minimumInterval;
};

/// A record, a variant set or nothing: what a style or a widget keeps of a sound.
class SoundRef {
public:
    constexpr SoundRef() = default;
    constexpr SoundRef(const SoundInfo& record) : record_(&record) {}
    constexpr SoundRef(const SoundSet& set) : set_(&set) {}
    SoundRef(const SoundInfo&&) = delete;
    SoundRef(const SoundSet&&) = delete;

    const SoundInfo* record() const { return record_; }
    const SoundSet* set() const { return set_; }

    explicit operator bool() const { return record_ || set_; }
    auto operator<=>(const SoundRef&) const =
        default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    const SoundInfo* record_ = nullptr;
    const SoundSet* set_ = nullptr;
};

/// Records that are loaded, paused, stopped or muted together. Known by its address, too.
using SoundGroup = std::vector<SoundRef>;

}  // namespace qv

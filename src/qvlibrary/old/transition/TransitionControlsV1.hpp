#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/time/Tweens.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv::old {

/// The tweens of one object, by id. These controls only store and cancel; the tweens die with them.
class TransitionControlsV1 {
public:
    using Id = std::variant<int, std::string>;

    /// Stores the tween under the next free number, from 1.
    Id startTransition(Tween tween);

    /// Cancels the tween that had the id.
    Id startTransition(Id id, Tween tween);

    /// Cancels the tween and frees its id.
    void cancelTransition(const Id& id);

    /// Leaves the entries in place.
    void cancelAllTransitions();

    /// A tween that has ended is dropped when the next one is stored.
    const std::map<Id, Ref<Tween>>& transitions() const { return transitions_; }

private:
    std::map<Id, Ref<Tween>> transitions_;
    int lastNumber_ = 0;
};

}  // namespace qv::old

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/Gender.hpp"
#include "game/model/Stats.hpp"
#include "qvlibrary/effects/SkeletonConfig.hpp"

/// What the code knows of the clients' skeleton files; "art/rigs/README.md" has the rest.
namespace game::CharacterRig {

/// The one animation state of a body or a forearm.
inline constexpr char kState[] = "State";

// Each lists its animations, and leaves the callbacks to its user. The files stay in memory, as
// nearly every screen shows a figure.
qv::SkeletonConfig body(Gender gender);
qv::SkeletonConfig forearm(Gender gender);

/// The body's animations other than its looks.
const std::vector<std::string>& movements();

/// The body that goes with a client's fat and muscle, from "F1M1" to "F4M2".
std::string_view skinFor(const Stats& stats);

}  // namespace game::CharacterRig

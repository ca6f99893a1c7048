#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/rig/Controls.hpp"
#include "bake/rig/Curves.hpp"

namespace bake {

/// Turns a table of poses into the animations of a skeleton file.
///
/// A pose stays until something changes it. So every look keys all the controls that any look
/// sets, and every other animation keys all the rest: each then looks the same whatever came
/// before it, and none disturbs the look.
class Animator {
public:
    /// `poses` is the record of the named poses that animations refer to.
    Animator(const Controls& controls, const Description& poses, const std::vector<Pose>& looks);

    Description look(const Pose& look) const;
    Description animation(const Description& script) const;

private:
    struct Key {
        double time;
        Description value;
    };
    using Keys = std::vector<Key>;

    /// Enters a record of values, a pose's name or a list of these; other items are passed over.
    void strike(Pose& pose, const Description& item) const;

    std::map<std::string, Keys> keysOf(const Description& script) const;
    Keys curveKeys(const std::string& control, const Description& curve, const Key& start) const;
    void write(Description& animation, const Control& control, const Keys& keys, bool loops,
               Joining joining = Joining::curved) const;

    const Controls& controls_;
    const Description& poses_;
    Pose plainLook_;  ///< The controls of the looks, at rest.
    Pose rest_;       ///< The others.
};

}  // namespace bake

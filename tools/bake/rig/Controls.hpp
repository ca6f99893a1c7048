#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/rig/Description.hpp"

namespace bake {

/// A handle of a rig that poses and looks give a value, such as "lean", "mouth" or "skin".
struct Control {
    enum class Kind { number, attachment, color, drawOrder };

    struct Target {
        Description::json_pointer timeline;  ///< Its place in an animation of a skeleton file.
        double gain = 1;
    };

    Kind kind = Kind::number;
    std::vector<Target> targets;
    Description rest;  ///< Its value in the setup pose.
};

/// Values by the name of their control.
using Pose = std::map<std::string, Description>;

/// The controls of one skeleton: those it lists, those its slots name, and "order".
class Controls {
public:
    Controls(const Description& skeleton, const Scope& values);

    const std::map<std::string, Control>& all() const { return controls_; }

    /// The control itself, or both of a pair: "arm" gives "arm1" and "arm2". Throws for neither.
    std::vector<std::string> named(const std::string& name) const;

    /// Enters a record of values into the pose, with formulas and colours worked out.
    void set(Pose& pose, const Description& values) const;

    /// Makes these values the setup pose, for all but numbers, whose rest is that of their bones.
    void restAt(const Pose& pose);

private:
    void addNumber(const std::string& name, const Description& targets, const Description& reaches);
    void addSlot(const Description& slot);

    const Scope& values_;
    std::map<std::string, Control> controls_;
};

}  // namespace bake

/*
 * Collects the controls of a skeleton and works out the values that poses give them. Numbers come
 * from the list of controls and attachments and colours from the slots, where several slots may
 * name one control and so add to its targets. set() finds the controls behind a name and treats
 * the value by their kind. Rest values can still change through restAt(), so whoever reads them
 * must do so after it.
 */
#include "bake/rig/Controls.hpp"

#include <stdexcept>

namespace bake {
namespace {

using Pointer = Description::json_pointer;

/// "rrggbbaa" from a formula that gives "#RRGGBB" or "#RRGGBBAA".
std::string colorOf(const Description& value, const Scope& scope) {
    const std::string color = fillIn("{" + value.get<std::string>() + "}", scope);
    if (!color.starts_with('#') || (color.size() != 7 && color.size() != 9)) {
        throw std::runtime_error(color + " is not a colour");
    }
    // A colour without alpha becomes opaque, and one with alpha loses the surplus: "#12AB34" gives
    // "12AB34FF", "#12AB3480" gives "12AB3480".
    return (color + "FF").substr(1, 8);
}

const Description& reachNamed(const Description& reaches, const std::string& name) {
    for (const Description& reach : reaches) {
        if (reach.at("name") == name) return reach;
    }
    throw std::runtime_error("there is no reach " + name);
}

}  // namespace

Controls::Controls(const Description& skeleton, const Scope& values) : values_(values) {
    for (const auto& [name, targets] : member(skeleton, "controls").items()) {
        addNumber(name, targets, member(skeleton, "reaches"));
    }
    for (const Description& group : skeleton.at("slots")) {
        for (const Description& slot : group) {
            addSlot(slot);
        }
    }
    // This is assigned and not added to, so it replaces a control that the skeleton itself calls
    // "order".
    controls_["order"] = {Control::Kind::drawOrder, {{Pointer("/drawOrder")}}};
}

void Controls::addNumber(const std::string& name, const Description& targets,
                         const Description& reaches) {
    Control& control = controls_[name];
    for (const auto& [target, given] : targets.items()) {
        // The first dot divides the target: "arm1.rotation" is the property "rotation" of the bone
        // "arm1".
        const std::string owner = target.substr(0, target.find('.'));
        const std::string property = target.substr(target.find('.') + 1);
        const double gain = numberOf(given, values_);
        if (property == "mix" || property == "bend" || property == "foreshortening") {
            control.targets.push_back({Pointer("/reaches") / owner / property, gain});
            // Writing multiplies by the gain, so the rest is divided by it, which must not be 0: a
            // mix of 0.5 with a gain of 2 rests at 0.25.
            control.rest = numberOf(reachNamed(reaches, owner).at(property), values_) / gain;
        } else {
            // Only places are lengths and need the file's units: a gain of 0.5 becomes 2 for "x"
            // but stays 0.5 for "rotation". With several targets, the last one decides the rest of
            // the control.
            const double unit = property == "x" || property == "y" ? kFileUnits : 1;
            control.targets.push_back({Pointer("/bones") / owner / property, gain * unit});
            control.rest = property.starts_with("scale") ? 1 : 0;
        }
    }
}

void Controls::addSlot(const Description& slot) {
    const Pointer timelines = Pointer("/slots") / slot.at("name").get<std::string>();
    if (slot.contains("shows")) {
        // The rest stays null, which is an empty slot, until restAt() gives it a value.
        Control& control = controls_[slot.at("shows")];
        control.kind = Control::Kind::attachment;
        control.targets.push_back({timelines / "attachment"});
    }
    if (slot.contains("tint")) {
        Control& control = controls_[slot.at("tint")];
        control.kind = Control::Kind::color;
        control.targets.push_back({timelines / "color"});
        control.rest = "FFFFFFFF";
    }
}

std::vector<std::string> Controls::named(const std::string& name) const {
    // An exact name wins over a pair, and half a pair does not count as one.
    if (controls_.contains(name)) return {name};
    if (controls_.contains(name + "1") && controls_.contains(name + "2")) {
        return {name + "1", name + "2"};
    }
    throw std::runtime_error("there is no control " + name);
}

void Controls::set(Pose& pose, const Description& values) const {
    for (const auto& [key, value] : values.items()) {
        for (const std::string& name : named(key)) {
            switch (controls_.at(name).kind) {
                case Control::Kind::number: pose[name] = numberOf(value, values_); break;
                case Control::Kind::color: pose[name] = colorOf(value, values_); break;
                // Attachments and draw orders are taken as they stand, so null can empty a slot.
                default: pose[name] = value;
            }
        }
    }
}

void Controls::restAt(const Pose& pose) {
    for (const auto& [name, value] : pose) {
        Control& control = controls_.at(name);
        if (control.kind != Control::Kind::number) control.rest = value;
    }
}

}  // namespace bake

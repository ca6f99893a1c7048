/*
 * Writes animations as timelines, each placed by its control's JSON pointers. The constructor
 * splits the controls by whether some look sets them; look() then goes through the one group, and
 * animation() starts from the other. Both pass their keys to write(), which makes curves of
 * numbers and steps of other values. In animation() the poses are written first and the curves
 * after them, because a curve replaces the timelines that the poses have just filled.
 */
#include "bake/rig/Animator.hpp"

#include <algorithm>

namespace bake {
namespace {

// The same knots serve all the timelines of the control, each with its own gain: a value of 10
// with gains of 1 and -0.5 is written as 10 and -5.
void writeKnots(Description& animation, const Control& control, const std::vector<Knot>& knots,
                Joining joining) {
    for (const auto& [timeline, gain] : control.targets) {
        animation[timeline] = writeCurve(knots, gain, joining);
    }
}

Wave waveOf(const Description& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

}  // namespace

// Controls and poses are kept by reference and must outlive the animator. The rest values are
// copied here, so a call of Controls::restAt() has to come before.
Animator::Animator(const Controls& controls, const Description& poses,
                   const std::vector<Pose>& looks)
    : controls_(controls), poses_(poses) {
    for (const auto& [name, control] : controls.all()) {
        const auto sets = [&name = name](const Pose& look) { return look.contains(name); };
        (std::ranges::any_of(looks, sets) ? plainLook_ : rest_)[name] = control.rest;
    }
}

Description Animator::look(const Pose& look) const {
    Description animation = Description::object();
    for (const auto& [name, plain] : plainLook_) {
        const Description value = look.contains(name) ? look.at(name) : Description();
        // A slot that is empty anyway is left alone: a gadget may have been put there.
        if (value.is_null() && plain.is_null()) continue;
        const Control& control = controls_.all().at(name);
        const bool mayBeEmpty = control.kind == Control::Kind::attachment;
        // Null empties an attachment, but for the other kinds it means that this look sets
        // nothing, so the rest value is written.
        write(animation, control, {{0, value.is_null() && !mayBeEmpty ? plain : value}}, false);
    }
    return animation;
}

Description Animator::animation(const Description& script) const {
    const double length = script.at("length");
    const bool loops = script.value("loop", false);
    Description animation{{"duration", length}};
    const auto writeKeys = [&](const std::string& name, Keys keys, Joining joining) {
        // A loop that ends early returns to its first value: keys at 0 and 1 in a loop of 2
        // seconds get another at 2.
        if (loops && keys.back().time < length) keys.push_back({length, keys.front().value});
        write(animation, controls_.all().at(name), keys, loops, joining);
    };

    const std::map<std::string, Keys> posed = keysOf(script);
    for (const auto& [name, keys] : posed) {
        writeKeys(name, keys, Joining::curved);
    }
    for (const auto& [group, curve] : member(script, "curves").items()) {
        for (const std::string& name : controls_.named(group)) {
            // A control that looks set is in `posed` only if the script's own poses enter it; a
            // curve for an absent one throws here.
            const Key& start = posed.at(name).front();
            if (curve.contains("wave")) {
                // A wave brings its exact slopes along, so it goes round write(), where smoothed()
                // would work out others.
                writeKnots(animation, controls_.all().at(name),
                           knotsOf(waveOf(curve.at("wave")), length), Joining::curved);
            } else if (curve.contains("straight")) {
                writeKeys(name, curveKeys(name, curve.at("straight"), start), Joining::straight);
            } else {
                writeKeys(name, curveKeys(name, curve, start), Joining::curved);
            }
        }
    }
    if (script.contains("events")) animation["events"] = script.at("events");
    return animation;
}

// Later parts of a list win over earlier ones, as all go into the same pose. A key such as [0.5,
// "bow"] can be passed whole, because its time is a number and enters nothing.
void Animator::strike(Pose& pose, const Description& item) const {
    if (item.is_object()) {
        controls_.set(pose, item);
    } else if (item.is_string()) {
        strike(pose, poses_.at(item.get<std::string>()));
    } else if (item.is_array()) {
        for (const Description& part : item) {
            strike(pose, part);
        }
    }
}

std::map<std::string, Animator::Keys> Animator::keysOf(const Description& script) const {
    Pose base = rest_;
    strike(base, member(script, "pose"));

    // Each key starts from the base pose again, not from the key before it, so a change lasts for
    // one key unless it is repeated. Without "keys" there is a single one at 0, which holds the
    // base pose.
    std::map<std::string, Keys> keys;
    for (const Description& key : script.value("keys", Description{{0}})) {
        Pose pose = base;
        strike(pose, key);
        for (const auto& [name, value] : pose) {
            keys[name].push_back({key.at(0), value});
        }
    }
    return keys;
}

Animator::Keys Animator::curveKeys(const std::string& control, const Description& curve,
                                   const Key& start) const {
    Keys keys;
    // A curve that begins later is led in from the pose: a start of 3 at 0 and a curve from 10 at
    // 0.5 give both keys.
    if (curve.at(0).at(0) != 0) keys.push_back(start);
    for (const Description& key : curve) {
        Pose pose;
        controls_.set(pose, {{control, key.at(1)}});
        keys.push_back({key.at(0), pose.at(control)});
    }
    return keys;
}

void Animator::write(Description& animation, const Control& control, const Keys& keys, bool loops,
                     Joining joining) const {
    if (control.kind == Control::Kind::number) {
        std::vector<Knot> knots;
        for (const auto& [time, value] : keys) {
            knots.push_back({time, value});
        }
        return writeKnots(animation, control, smoothed(knots, loops), joining);
    }

    Description written = Description::array();
    // Repeated values are left out, but a colour is also keyed just before it changes, or its fade
    // would begin too early. Values A, A, B at 0, 1 and 2 keep all three keys for a colour, and
    // those at 0 and 2 for an attachment.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool changes = i == 0 || keys[i].value != keys[i - 1].value;
        const bool startsFade = control.kind == Control::Kind::color && i + 1 < keys.size() &&
                                keys[i].value != keys[i + 1].value;
        if (changes || startsFade) written.push_back({rounded(keys[i].time), keys[i].value});
    }
    for (const Control::Target& target : control.targets) {
        animation[target.timeline] = written;
    }
}

}  // namespace bake

/*
 * Puts a skeleton file together from its description, its motion, the looks and the art.
 * writeSkeleton() builds the controls first and works out the looks with them, since the first
 * look provides the setup pose. Only when restAt() has entered that pose may the slots be written
 * and the Animator be made, as both read the rest values. Formulas here use the values of the
 * first skin.
 */
#include "bake/rig/SkeletonFile.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "bake/rig/Animator.hpp"
#include "bake/rig/Skins.hpp"

namespace bake {
namespace {

/// A bone or a reach, with its formulas worked out and its lengths in the file's units.
Description resolved(const Description& record, const Scope& values) {
    Description written;
    for (const auto& [key, value] : record.items()) {
        // Lengths are scaled, so 10 becomes 40, while angles and factors are only worked out. A
        // flip becomes true for any number but 0, "fit" is left out, and all else is copied.
        if (key == "x" || key == "y" || key == "length") {
            written[key] = rounded(numberOf(value, values) * kFileUnits);
        } else if (key == "rotation" || key.starts_with("scale") || key == "bend") {
            written[key] = rounded(numberOf(value, values));
        } else if (key.starts_with("flip")) {
            written[key] = numberOf(value, values) != 0;
        } else if (key != "fit") {
            written[key] = value;
        }
    }
    return written;
}

Description slotOf(const Description& slot, const Controls& controls, const SkinArt& art) {
    Description written{{"name", slot.at("name")}, {"bone", slot.at("bone")}};
    if (slot.contains("tint")) written["color"] = controls.all().at(slot.at("tint")).rest;
    // The first source that applies wins: the control that the slot follows, then a fixed
    // attachment, then a drawing of the slot's own layer. A slot with none of these starts without
    // an attachment.
    if (slot.contains("shows")) {
        written["attachment"] = controls.all().at(slot.at("shows")).rest;
    } else if (slot.contains("attachment")) {
        written["attachment"] = slot.at("attachment");
    } else if (art.pieces.contains(layerOf(slot))) {
        written["attachment"] = layerOf(slot);
    }
    return written;
}

/// The slots of the named groups, one group after the other.
std::vector<Description> slotsOf(const Description& skeleton, const Description& groups) {
    std::vector<Description> slots;
    for (const std::string name : groups) {
        const Description& group = skeleton.at("slots").at(name);
        slots.insert(slots.end(), group.begin(), group.end());
    }
    return slots;
}

/// A skeleton that lists what it "wears" takes only those values from a look.
std::vector<Pose> posesOf(const Description& looks, const Description& skeleton,
                          const Controls& controls) {
    const Description& worn = member(skeleton, "wears");
    std::vector<Pose> poses;
    for (const Description& look : looks) {
        // A look gets its pose even if the skeleton wears nothing of it, so the animations keep
        // the numbers of the looks.
        Pose& pose = poses.emplace_back();
        for (const auto& [name, value] : look.items()) {
            // No list at all means that everything is worn, whereas an empty list means nothing
            // is.
            if (worn.is_null() || std::find(worn.begin(), worn.end(), name) != worn.end()) {
                controls.set(pose, {{name, value}});
            }
        }
    }
    return poses;
}

Description setupOf(const Description& skeleton, const Controls& controls, const RigArt& art) {
    const SkinArt& firstSkin = art.skins.front();
    Description file;
    for (const auto& [side, length] : member(skeleton, "size").items()) {
        file["skeleton"][side] = rounded(numberOf(length, firstSkin.values) * kFileUnits);
    }
    for (const char* list : {"bones", "reaches"}) {
        for (const Description& record : member(skeleton, list)) {
            file[list].push_back(resolved(record, firstSkin.values));
        }
    }
    // The groups follow "order" and not their place in the description; a group that is not named
    // there is left out.
    for (const Description& slot : slotsOf(skeleton, skeleton.at("order"))) {
        file["slots"].push_back(slotOf(slot, controls, firstSkin));
    }
    for (const auto& [name, groups] : member(skeleton, "drawOrders").items()) {
        // A draw order lists names alone, as the slots themselves are already described above.
        for (const Description& slot : slotsOf(skeleton, groups)) {
            file["drawOrders"][name].push_back(slot.at("name"));
        }
    }
    file["skins"] = writeSkins(skeleton, art);
    return file;
}

}  // namespace

Description writeSkeleton(const Description& skeleton, const Description& motion,
                          const Description& looks, const RigArt& art) {
    // The controls refer to the first skin's values, so `art` must stay alive as long as they do.
    Controls controls(skeleton, art.skins.front().values);
    const std::vector<Pose> lookPoses = posesOf(looks, skeleton, controls);
    Pose rest = lookPoses.empty() ? Pose() : lookPoses.front();
    // The skeleton's own "rest" is entered second and so wins over the first look.
    controls.set(rest, member(skeleton, "rest"));
    controls.restAt(rest);

    Description file = setupOf(skeleton, controls, art);
    const Animator animator(controls, member(motion, "poses"), lookPoses);
    for (std::size_t i = 0; i < lookPoses.size(); ++i) {
        // Looks are numbered from 1, so the first becomes "type1".
        file["animations"][fmt::format("type{}", i + 1)] = animator.look(lookPoses[i]);
    }
    for (const auto& [name, script] : motion.at("animations").items()) {
        // Errors from deep within formulas or poses do not say where they arose, so the
        // animation's name is put in front.
        try {
            file["animations"][name] = animator.animation(script);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("in the animation {}: {}", name, error.what()));
        }
    }
    return file;
}

}  // namespace bake

/*
 * Builds the complete skin of each look first and compares them only afterwards, because what
 * belongs in the default skin can be known only once all looks are there. Attachments on which the
 * looks agree are written once, under "default"; the rest go under each look's own name. Bone
 * settings stay with their look even where they are equal.
 */
#include "bake/rig/Skins.hpp"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

Description attachmentOf(const Piece& piece, const Description& slot, const Scope& values) {
    // A negative mirror moves the piece to the other side and, through "scaleX", also flips its
    // picture: with -1, an x of 3 becomes -3 before scaling. The height is unaffected.
    const double mirror = numberOf(slot.value("mirror", Description(1)), values);
    Description attachment{{"name", piece.attachmentName},
                           {"x", rounded(piece.x * mirror * kFileUnits)},
                           {"y", rounded(piece.y * kFileUnits)}};
    if (mirror < 0) attachment["scaleX"] = -1;
    return attachment;
}

/// By key: the cut-outs "layer" and "layer.key", and what the slot lists itself.
Description attachmentsOf(const Description& slot, const SkinArt& skin) {
    Description attachments = Description::object();
    const std::string layer = layerOf(slot);
    for (const auto& [id, piece] : skin.pieces) {
        if (id.substr(0, id.find('.')) != layer) continue;
        // Without a dot, npos + 1 wraps round to 0 and the key is the whole id: "arm" gives "arm",
        // while "arm.up" gives "up".
        attachments[id.substr(id.find('.') + 1)] = attachmentOf(piece, slot, skin.values);
    }
    for (const auto& [key, listed] : member(slot, "attachments").items()) {
        // Runs after the cut-outs, so a listed key replaces a cut-out's attachment of the same
        // key.
        Description& attachment = attachments[fillIn(key, skin.values)];
        if (listed.is_object()) {
            attachment = listed;
        } else if (const auto found = skin.pieces.find(listed); found != skin.pieces.end()) {
            attachment = attachmentOf(found->second, slot, skin.values);
        } else {
            throw std::runtime_error("there is no cut-out " + listed.dump());
        }
    }
    return attachments;
}

Description wholeSkin(const Description& skeleton, const SkinArt& art) {
    Description skin;
    for (const Description& bone : skeleton.at("bones")) {
        for (const auto& [key, value] : member(bone, "fit").items()) {
            // A scale is a ratio, so it alone is not converted to file units.
            skin["bones"][bone.at("name").get<std::string>()][key] =
                rounded(numberOf(value, art.values) * (key == "scale" ? 1 : kFileUnits));
        }
    }
    for (const Description& group : skeleton.at("slots")) {
        for (const Description& slot : group) {
            skin["slots"][slot.at("name").get<std::string>()] = attachmentsOf(slot, art);
        }
    }
    return skin;
}

}  // namespace

std::string layerOf(const Description& slot) {
    const std::string name = slot.at("name");
    return slot.value("layer", name.substr(0, name.find_first_of("12")));
}

// Needs at least one look. The first one decides which slots and keys are visited, and at() throws
// if another look lacks one of them.
Description writeSkins(const Description& skeleton, const RigArt& art) {
    std::vector<Description> whole;
    for (const SkinArt& skin : art.skins) {
        whole.push_back(wholeSkin(skeleton, skin));
    }

    Description skins;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        skins[art.skins[i].name]["bones"] = member(whole[i], "bones");
    }
    for (const auto& [slot, attachments] : whole.front().at("slots").items()) {
        for (const auto& [key, first] : attachments.items()) {
            const auto place = Description::json_pointer("/slots") / slot / key;
            const auto agrees = [&](const Description& skin) {
                return skin.at(place) == whole.front().at(place);
            };
            if (std::ranges::all_of(whole, agrees)) {
                skins["default"][place] = first;
                continue;
            }
            for (std::size_t i = 0; i < whole.size(); ++i) {
                skins[art.skins[i].name][place] = whole[i].at(place);
            }
        }
    }
    return skins;
}

}  // namespace bake

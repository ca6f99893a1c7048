/*
 * Turns the JSON text of a skeleton into `SkeletonData`. A `Reader` goes through the sections in a
 * fixed order, because names become indices as they are read and can only refer to what is already
 * there: slots name bones, and animations name bones, slots, reaches and draw orders. Positions
 * and lengths are multiplied by the scale on the way, while angles and scale factors are not.
 * Errors from the JSON library and from the checks here meet in `readSkeleton`, so a caller gets
 * either complete data or an exception.
 */
#include "engine/skeleton/SkeletonReader.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace engine {
namespace {

// A null gives an empty string; other values that are not strings throw.
std::string text(const Json& json) {
    return json.is_null() ? std::string() : json.get<std::string>();
}

Color color(const Json& json) {
    const std::string digits = json.get<std::string>();
    const char* const end = digits.data() + digits.size();
    unsigned bits = 0;
    // A parse that stops early is an error too, so eight characters with a stray letter such as
    // "12x45678" do not pass as a short number.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        throw SkeletonError("Not a colour: " + digits);
    }
    // The last two digits are the alpha: "FF000080" gives the colour FF0000 and 128 / 255, about
    // 0.5.
    return Color::hex(bits >> 8).withAlpha((bits & 0xFF) / 255.0);
}

// Fills the data it was given, for one file. Besides the data it keeps the places of the named
// draw orders and the latest key time of the animation at hand.
class Reader {
public:
    Reader(SkeletonData& data, double scale) : data_(data), scale_(scale) {}

    void read(const Json& file) {
        if (const Json& size = field(file, "skeleton"); !size.is_null()) {
            data_.width = length(size, "width");
            data_.height = length(size, "height");
        }
        // `at` throws if the bones are missing.
        for (const Json& bone : file.at("bones")) {
            readBone(bone);
        }
        for (const Json& slot : field(file, "slots")) {
            readSlot(slot);
        }
        for (const Json& reach : field(file, "reaches")) {
            readReach(reach);
        }
        readDrawOrders(field(file, "drawOrders"));

        const Json& skins = field(file, "skins");
        // The default skin goes first wherever the file has it, since `Skeleton` falls back on the
        // first skin. The loop below then leaves it out, so it is not added twice.
        readSkin("default", field(skins, "default"));
        for (const auto& [name, skin] : skins.items()) {
            if (name != "default") readSkin(name, skin);
        }
        for (const auto& [name, animation] : field(file, "animations").items()) {
            readAnimation(name, animation);
        }
    }

private:
    // A length that is not given is 0.
    double length(const Json& json, const char* name) const {
        return json.value(name, 0.0) * scale_;
    }

    void readBone(const Json& json) {
        BoneData bone{.name = text(json.at("name")),
                      .setup = {length(json, "x"), length(json, "y"), json.value("rotation", 0.0),
                                json.value("scaleX", 1.0), json.value("scaleY", 1.0),
                                json.value("flipX", false), json.value("flipY", false)},
                      .length = length(json, "length"),
                      .inheritRotation = json.value("inheritRotation", true)};
        // Only the bones read so far are searched, so a parent that is listed later, or a bone
        // that names itself, throws. This keeps parents ahead of their children, which the placing
        // of bones relies on.
        if (json.contains("parent")) bone.parent = data_.boneIndex(text(json.at("parent")));
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        SlotData slot{.name = text(json.at("name")),
                      .bone = data_.boneIndex(text(json.at("bone"))),
                      .attachmentKey = text(field(json, "attachment")),
                      .additive = json.value("additive", false)};
        if (json.contains("color")) slot.color = color(json.at("color"));
        data_.slots.push_back(std::move(slot));
    }

    void readReach(const Json& json) {
        const std::string name = text(json.at("name"));
        const std::size_t end = data_.boneIndex(text(json.at("end")));
        const std::size_t target = data_.boneIndex(text(json.at("target")));
        // The file names only the end of the limb; its parent and grandparent are the two bones
        // that bend.
        const auto lower = data_.bones[end].parent;
        const auto upper = lower ? data_.bones[*lower].parent : std::nullopt;
        // The target has to be placed before the limb is solved. With the limb at bones 1, 2 and
        // 3, only bone 0 can be the target.
        if (!upper || target >= *upper) {
            throw SkeletonError("A reach needs a limb of two bones after its target: " + name);
        }
        data_.reaches.push_back(
            {name,
             *upper,
             *lower,
             end,
             target,
             {json.value("mix", 1.0), json.value("bend", 1.0), json.value("foreshortening", 0.0)}});
    }

    void readDrawOrders(const Json& orders) {
        // The first order is the one in which the slots are listed: 0, 1, 2 for three of them.
        std::vector<std::size_t> setup(data_.slots.size());
        std::iota(setup.begin(), setup.end(), 0);
        data_.drawOrders.push_back(setup);
        // Under this name an animation key can go back to the setup order.
        drawOrders_[""] = 0;

        for (const auto& [name, slots] : orders.items()) {
            std::vector<std::size_t> order;
            for (const Json& slot : slots) {
                order.push_back(data_.slotIndex(text(slot)));
            }
            // This finds missing slots as well as repeated ones: for three slots, 0, 2, 2 fails.
            if (!std::ranges::is_permutation(order, setup)) {
                throw SkeletonError("A draw order must list every slot once: " + name);
            }
            // The size before the order is added is the index it will get.
            drawOrders_[name] = data_.drawOrders.size();
            data_.drawOrders.push_back(std::move(order));
        }
    }

    void readSkin(const std::string& name, const Json& json) {
        Skin& skin = data_.skins.emplace_back(Skin{name});
        // Bones and slots that the skin does not mention get an entry too, because `fittedPose`
        // and `Skin::find` index these lists unchecked.
        skin.fits.resize(data_.bones.size());
        skin.attachments.resize(data_.slots.size());
        for (const auto& [bone, fit] : field(json, "bones").items()) {
            skin.fits[data_.boneIndex(bone)] = {length(fit, "x"), length(fit, "y"),
                                                fit.value("scale", 1.0)};
        }
        for (const auto& [slot, attachments] : field(json, "slots").items()) {
            auto& byKey = skin.attachments[data_.slotIndex(slot)];
            for (const auto& [key, item] : attachments.items()) {
                // Without a name of its own, the attachment takes its key as the name of its
                // picture.
                byKey[key] = {item.value("name", key),   length(item, "x"),
                              length(item, "y"),         item.value("rotation", 0.0),
                              item.value("scaleX", 1.0), item.value("scaleY", 1.0)};
            }
        }
    }

    void readAnimation(const std::string& name, const Json& json) {
        Animation& animation = data_.animations.emplace_back(Animation{name});
        // Every list of keys read below raises this, so it has to start afresh for each animation.
        lastKeyTime_ = 0;
        for (const auto& [bone, timelines] : field(json, "bones").items()) {
            readBoneTimelines(animation, data_.boneIndex(bone), timelines);
        }
        for (const auto& [reach, timelines] : field(json, "reaches").items()) {
            readReachTimelines(animation, data_.reachIndex(reach), timelines);
        }
        for (const auto& [slot, timelines] : field(json, "slots").items()) {
            readSlotTimelines(animation, data_.slotIndex(slot), timelines);
        }
        animation.drawOrders = valueKeys(field(json, "drawOrder"), [this](const Json& order) {
            // The file gives orders by name, while the animation keeps their places in
            // `drawOrders`.
            const auto found = drawOrders_.find(text(order));
            if (found == drawOrders_.end()) {
                throw SkeletonError("Draw order not found: " + text(order));
            }
            return found->second;
        });
        animation.events = keys(field(json, "events"), [](double time, const Json& key) {
            // After its time, an event has a name and may have a string as a third item.
            return KeyedEvent{time, text(key.at(1)),
                              key.size() > 2 ? std::optional(text(key.at(2))) : std::nullopt};
        });
        // This must stay behind all the reading of keys. A given duration of 1 with a last key at
        // 1.5 becomes 1.5, so no key lies beyond the end; a longer one is kept.
        animation.duration = std::max(json.value("duration", 0.0), lastKeyTime_);
    }

    void readBoneTimelines(Animation& animation, std::size_t bone, const Json& timelines) {
        using enum Animation::BoneProperty;
        static const std::map<std::string, Animation::BoneProperty> kProperties{
            {"x", x},           {"y", y},         {"rotation", rotation}, {"scaleX", scaleX},
            {"scaleY", scaleY}, {"flipX", flipX}, {"flipY", flipY}};
        for (const auto& [name, json] : timelines.items()) {
            const auto found = kProperties.find(name);
            if (found == kProperties.end()) throw SkeletonError("Not a bone property: " + name);
            const auto property = found->second;
            // Only positions are lengths; rotations, scales and flips are taken as written.
            const double scale = property == x || property == y ? scale_ : 1;
            // Flips hold their value between keys. Sliding from 0 to 1 would leave 0 at once, and
            // so switch the flip on long before its key.
            animation.bones.push_back(
                {bone, property, curve(json, scale, property == flipX || property == flipY)});
        }
    }

    void readReachTimelines(Animation& animation, std::size_t reach, const Json& timelines) {
        using enum Animation::ReachProperty;
        // Names other than these three are passed over here, whereas an unknown bone property
        // throws. The bend holds between keys, so that its sign changes at a key and not somewhere
        // on the way.
        for (const auto& [name, property] : {std::pair("mix", mix), std::pair("bend", bend),
                                             std::pair("foreshortening", foreshortening)}) {
            if (!timelines.contains(name)) continue;
            animation.reaches.push_back(
                {reach, property, curve(timelines.at(name), 1, property == bend)});
        }
    }

    void readSlotTimelines(Animation& animation, std::size_t slot, const Json& timelines) {
        // An empty list makes no timeline at all.
        if (const Json& colors = field(timelines, "color"); !colors.empty()) {
            animation.colors.push_back({slot, valueKeys(colors, color)});
        }
        if (const Json& attachments = field(timelines, "attachment"); !attachments.empty()) {
            animation.attachments.push_back({slot, valueKeys(attachments, text)});
        }
    }

    Curve curve(const Json& json, double scale, bool holds) {
        // A bare number stands for a single key at time 0, and so for a constant.
        if (json.is_number()) return {{{.value = json.get<double>() * scale}}};
        // `Curve::valueAt` reads the first key without a check, so there must be one.
        if (json.empty()) throw SkeletonError("A curve needs a key");

        // The number of items tells the kind of key: time and value make a straight line, a third
        // item makes the value hold, and four give the two control values. What the third of three
        // items says does not matter.
        Curve curve{keys(json, [&](double time, const Json& key) {
            return Curve::Key{.time = time,
                              .value = key.at(1).get<double>() * scale,
                              .holds = holds || key.size() == 3};
        })};
        // A second pass is needed because a straight line depends on the value of the next key.
        // The last key has none and keeps its controls at 0, which are never used.
        for (std::size_t i = 0; i + 1 < curve.keys.size(); ++i) {
            Curve::Key& key = curve.keys[i];
            const double third = (curve.keys[i + 1].value - key.value) / 3;
            const Json& written = json.at(i);
            const bool curved = written.size() == 4;
            // Controls at one and two thirds of the way make the cubic a straight line: from 0 to
            // 6 they are 2 and 4. Written ones are scaled like the values.
            key.control1 = curved ? written[2].get<double>() * scale : key.value + third;
            key.control2 = curved ? written[3].get<double>() * scale : key.value + 2 * third;
        }
        return curve;
    }

    /// Reads a list of keys that each begin with their time.
    template <typename ReadKey, typename Key = std::invoke_result_t<ReadKey, double, const Json&>>
    std::vector<Key> keys(const Json& list, ReadKey readKey) {
        std::vector<Key> keys;
        keys.reserve(list.size());
        for (const Json& key : list) {
            const double time = key.at(0).get<double>();
            // The first time must not be negative, and later ones must not go back, as `keyAt`
            // searches by halves. Equal times are allowed; the later key then wins, which makes a
            // jump.
            if (time < (keys.empty() ? 0 : keys.back().time)) {
                throw SkeletonError("Keys are not in the order of their times");
            }
            lastKeyTime_ = std::max(lastKeyTime_, time);
            keys.push_back(readKey(time, key));
        }
        return keys;
    }

    // For keys that hold one value as their second item; `readValue` turns that item into the type
    // of the timeline.
    template <typename ReadValue, typename Value = std::invoke_result_t<ReadValue, const Json&>>
    std::vector<Animation::Key<Value>> valueKeys(const Json& list, ReadValue readValue) {
        return keys(list, [&](double time, const Json& key) {
            return Animation::Key<Value>{time, readValue(key.at(1))};
        });
    }

    SkeletonData& data_;
    double scale_;
    // From the name of a draw order to its place in the data's list.
    std::map<std::string, std::size_t> drawOrders_;
    double lastKeyTime_ = 0;
};

}  // namespace

// Reads into data of its own and hands it out as constant only when all went well, so that
// skeletons can share it.
std::shared_ptr<const SkeletonData> readSkeleton(std::string_view text, std::string_view fileName,
                                                 double scale) {
    auto data = std::make_shared<SkeletonData>();
    try {
        const std::optional<Json> file = parseJson(text);
        if (!file) throw SkeletonError("It is not JSON");
        Reader(*data, scale).read(*file);
    } catch (const std::exception& error) {
        // Errors thrown by the reader are caught here as well, and so carry the name of the file.
        throw SkeletonError(fmt::format("Damaged skeleton file {}: {}", fileName, error.what()));
    }
    return data;
}

}  // namespace engine

/*
 * Turns a JSON description into emitter parameters, starting from the defaults and replacing what
 * the description supplies. The reader breaks compound values into several keys, each ending in a
 * read of one number or text. Particle counts are brought into range, and palette entries that do
 * not have three items are left out.
 */
#include "engine/particles/EmitterParams.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kMostParticles = 10000;

// Holds only a reference, so the description must outlive the reader.
class Reader {
public:
    explicit Reader(const Json& description) : description_(description) {}

    void read(const std::string& key, double& number) const {
        // The member's present value is the fallback, so params must hold its defaults before it
        // is read.
        number = asNumber(field(description_, key)).value_or(number);
    }

    void read(const std::string& key, std::string& text) const {
        text = asText(field(description_, key)).value_or(text);
    }

    void read(const std::string& key, Varying& varying) const {
        read(key, varying.value);
        read(key + "Variance", varying.variance);
    }

    void read(const std::string& key, Vec2& vector) const {
        read(key + "X", vector.x);
        read(key + "Y", vector.y);
    }

    void read(const std::string& key, Color& color) const {
        read(key + "Red", color.r);
        read(key + "Green", color.g);
        read(key + "Blue", color.b);
        read(key + "Alpha", color.a);
    }

private:
    const Json& description_;
};

}  // namespace

EmitterParams EmitterParams::fromJson(const Json& description) {
    EmitterParams params;
    const Reader reader(description);
    reader.read("configName", params.configName);
    reader.read("textureFileName", params.textureFileName);
    reader.read("duration", params.duration);
    reader.read("emissionRate", params.emissionRate);
    reader.read("particleLifespan", params.particleLifespan);
    reader.read("positionVariance", params.positionVariance);
    reader.read("angle", params.angle);
    reader.read("speed", params.speed);
    reader.read("gravity", params.gravity);
    reader.read("drag", params.drag);
    reader.read("rotation", params.rotation);
    reader.read("spin", params.spin);
    reader.read("flutter", params.flutter);
    reader.read("startSize", params.startSize);
    reader.read("finishSize", params.finishSize);
    reader.read("startColor", params.startColor);
    reader.read("finishColor", params.finishColor);
    params.additive = asBool(field(description, "additive")).value_or(false);
    // A count of -5 becomes 0 and 50000 becomes 10000, which keeps the emitter's reserve call
    // valid and its memory bounded.
    params.maxParticles = std::clamp(
        asInt(field(description, "maxParticles")).value_or(params.maxParticles), 0, kMostParticles);

    for (const Json& color : asList(field(description, "palette"))) {
        if (asList(color).size() != 3) continue;
        // A channel that gives no number counts as full: [0, null, 0] becomes pure green.
        const auto channel = [&](int index) { return asNumber(color[index]).value_or(255); };
        params.palette.push_back(Color::bytes(channel(0), channel(1), channel(2)));
    }
    return params;
}

}  // namespace engine

/*
 * Wraps data in a record with a SHA-1 stamp and checks such records. Both directions use
 * `stampOf`, so a change to how it builds its seed invalidates the stamps made before.
 */
#include "qvlibrary/persistence/QVDataAuth.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "engine/net/Encoding.hpp"

namespace qv::QVDataAuth {
namespace {

std::string stampOf(const Json& contents) {
    std::string seed = require<AppSettings>().text("keys.dataAuth") + toJsonText(contents);
    // The choice is read from the contents, so the checking side needs no extra argument.
    if (asBool(field(field(contents, "options"), "deviceID")).value_or(false)) {
        seed += require<DeviceInfo>().deviceId;
    }
    return toHex(sha1(seed));
}

}  // namespace

Json secureData(const Json& data, std::optional<Types> types) {
    Json contents = Json::object();
    if (!data.is_null()) contents["data"] = data;
    // Types without `deviceID` give empty options, while no types give none, and the two are
    // stamped differently.
    if (types) contents["options"] = types->deviceID ? Json{{"deviceID", true}} : Json::object();
    return {{"contents", contents}, {"__hash", stampOf(contents)}};
}

Verdict authenticateData(const Json& stamped) {
    const Json& contents = asRecord(field(stamped, "contents"));
    const std::string claimed = asText(field(stamped, "__hash")).value_or("");
    return {sameDigest(claimed, stampOf(contents)), field(contents, "data")};
}

}  // namespace qv::QVDataAuth

#include "qvlibrary/old/SavedTweetToken.hpp"

#include <nlohmann/json.hpp>

#include "engine/native/DeviceKeyPlugin.hpp"
#include "engine/net/Cipher.hpp"
#include "engine/net/Encoding.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace qv::old::SavedTweetToken {
namespace {

std::optional<std::string> deviceKey() {
    const auto plugin = require<Plugins>().find<DeviceKeyPlugin>(DeviceKeyPlugin::kName);
    return plugin ? plugin->key() : std::nullopt;
}

}  // namespace

std::optional<oauth::Credentials> read() {
    const Json table = require<QVTableToDisk>().read(kTableName).value_or(nullptr);
    const auto sealed = asText(field(table, "sealed"));
    const auto key = sealed ? deviceKey() : std::nullopt;
    if (!key) return std::nullopt;

    const auto plain = unseal(*key, fromBase64(*sealed).value_or(""));
    const Json record = parseJson(plain.value_or("")).value_or(nullptr);
    const auto token = asText(field(record, "token"));
    const auto secret = asText(field(record, "secret"));
    if (!token || !secret) return std::nullopt;
    return oauth::Credentials{*token, *secret};
}

void write(const oauth::Credentials& token) {
    const auto key = deviceKey();
    if (!key) return erase();
    const std::string record = toJsonText({{"token", token.token}, {"secret", token.secret}});
    require<QVTableToDisk>().write({{"sealed", toBase64(seal(*key, record))}}, kTableName);
}

void erase() {
    require<QVTableToDisk>().write(Json::object(), kTableName);
}

}  // namespace qv::old::SavedTweetToken

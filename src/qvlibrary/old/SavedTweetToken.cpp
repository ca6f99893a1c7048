#include "qvlibrary/old/SavedTweetToken.hpp"

#include <nlohmann/json.hpp>

#include "engine/native/DeviceKeyPlugin.hpp"
#include "engine/net/Cipher.hpp"
#include "engine/net/Encoding.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv::old::SavedTweetToken {
namespace {

std::optional<std::string> deviceKey() {
    const auto plugin = require<Plugins>().find<DeviceKeyPlugin>(DeviceKeyPlugin::kName);
    return plugin ? plugin->key() : std::nullopt;
}

}  // namespace

std::optional<oauth::Credentials> read() {
    const Json table = require<QVTableToDisk>().read(kTableName).value_or(nullptr);
    SavedValues values("QVTwitter", table, kTableName);
    const auto sealed = values.optional(field(table, "sealed"), asText);
    const auto key = sealed ? deviceKey() : std::nullopt;
    if (!key) {
        values.keepAsideIfDamaged();
        return std::nullopt;
    }

    // Without the key that sealed it, the token is as unreadable as a garbled one.
    const auto plain = unseal(*key, fromBase64(*sealed).value_or(""));
    const Json record = parseJson(plain.value_or("")).value_or(nullptr);
    const auto token = values.required(field(record, "token"), asText);
    const auto secret = values.required(field(record, "secret"), asText);
    values.keepAsideIfDamaged();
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

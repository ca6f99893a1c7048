#pragma once

#include "engine/base/Json.hpp"

namespace engine {

/// The named event by which the device tells of notifications. Its "type" is "local" or "remote"
/// for one that opened the application, with its data in "custom"; or "remoteRegistration", with
/// the push "token".
inline constexpr char kNotificationEvent[] = "notification";

/// Nothing unless the event is a registration.
inline std::optional<std::string> pushTokenOf(const Json& event) {
    if (asText(field(event, "type")) != "remoteRegistration") return std::nullopt;
    return asText(field(event, "token"));
}

}  // namespace engine

#pragma once

namespace engine {

/// The named event by which the device tells of notifications. Its "type" is "local" or "remote"
/// for one that opened the application, with its data in "custom"; or "remoteRegistration", with
/// the push "token".
inline constexpr char kNotificationEvent[] = "notification";

}  // namespace engine

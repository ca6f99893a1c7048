#pragma once

#include "engine/net/OAuth.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// The player's access token between launches: a saved table, sealed with the device's key. A
/// device without one saves no token.
namespace qv::old::SavedTweetToken {

constexpr const char* kTableName = "qvtwitter-token.json";

/// Nothing when there is no whole token that this device has sealed.
std::optional<oauth::Credentials> read();

void write(const oauth::Credentials& token);
void erase();

}  // namespace qv::old::SavedTweetToken

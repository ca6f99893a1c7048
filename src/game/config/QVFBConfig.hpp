/*
 * Declares the sharing and registration settings, each built afresh on every call.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"
#include "qvlibrary/services/social/QVRegister.hpp"

namespace game {

QVFBConfig gameFacebookConfig();
QVRegisterConfig registerConfig();

}  // namespace game

#pragma once

#include "desktop/standins/WindowsPhoneHost.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

/// Both generations of the social network's library. A Windows phone has neither.
void addSocialStandIns(engine::Plugins& plugins);

void serveSocialNetwork(WindowsPhoneHost& host);

}  // namespace desktop

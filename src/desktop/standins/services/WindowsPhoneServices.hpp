#pragma once

#include "desktop/standins/WindowsPhoneHost.hpp"

namespace desktop {

/// Rating, sharing, reminders, pictures of the screen and the anonymous id.
void serveDeviceServices(WindowsPhoneHost& host);

}  // namespace desktop

#pragma once

#include "engine/native/Plugins.hpp"

namespace engine {

class FirebaseMessagingPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.firebase_messaging";

    virtual void init() = 0;
};

/// Our own plug-in for Android.
class PushNotificationsPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.qvnpushnotifications";

    /// Answered by a notification event with the device's token.
    virtual void registerForPushNotifications() = 0;
};

}  // namespace engine

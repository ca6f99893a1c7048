#pragma once

#include "engine/base/Json.hpp"
#include "engine/display/Group.hpp"
#include "game/config/GameObjectNotifications.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
class QVStateButton;
class TextObject;
}  // namespace qv

namespace game {

/// A button that logs in to the social network and out again, under a line that tells who is
/// logged in. It follows the session while it is started.
class FacebookConnector : public Group, public QVGameObject {
public:
    explicit FacebookConnector(GameObjectSignals gameObjectNotifications = GameObjectNotifications);

private:
    void onStart() override;
    void onUserInfoEvent(const Json& user);

    Ref<QVStateButton> button_;
    Ref<TextObject> line_;
};

}  // namespace game

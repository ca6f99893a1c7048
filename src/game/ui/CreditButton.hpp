#pragma once

#include <functional>
#include <string>

#include "game/config/GameObjectNotifications.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace game {

/// A button whose label is the balance of a credit. The label is empty until the button starts.
/// From then on it follows purchases; any other change, coins of a video too, shows at the next
/// `update`.
class CreditButton : public WidgetButton, public QVGameObject {
public:
    using LabelBuilder = std::function<void(CreditButton& button, double balance)>;

    struct Params {
        ButtonParams button;
        std::string credit;
        LabelBuilder labelBuilder;  ///< Without one, the label is the plain number.
        GameObjectSignals gameObjectNotifications = GameObjectNotifications;
    };

    explicit CreditButton(Params params);

    const std::string& credit() const { return credit_; }

    void update();

private:
    void onStart() override;

    std::string credit_;
    LabelBuilder labelBuilder_;
};

}  // namespace game

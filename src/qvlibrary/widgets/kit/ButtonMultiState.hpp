#pragma once

#include <map>

#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/style/StyleKey.hpp"
#include "qvlibrary/widgets/kit/QVButton.hpp"

namespace qv {

/// A kit button whose looks and actions are those of its present state's base, even in the middle
/// of a touch. Actions are given this button, looks the base. A base that is also a game object
/// follows this button's life.
class ButtonMultiState : public KitButton, public QVGameObject {
public:
    /// Makes a base, never a variant.
    using StateBuilder = std::function<Ref<KitButton>(ButtonMultiState& button)>;

    struct Params {
        double width = 0;
        double height = 0;
        std::map<StyleKey, StateBuilder> stateBuilders;
        StyleKey initialState;
        KitCallback onEvent;  ///< Called by a `ButtonBaseBasic` in place of its own.
        GameObjectCallbacks gameObjectCallbacks;
        GameObjectSignals gameObjectNotifications;
    };

    explicit ButtonMultiState(Params params);

    /// Builds the state's base anew. Throws when there is no such state.
    void setState(const StyleKey& state);

    const StyleKey& currentState() const { return currentState_; }
    const Ref<KitButton>& current() const { return current_; }
    Group& contentGroup() const { return *contentGroup_; }

    /// The button of which that base is the present state; null when there is none.
    static ButtonMultiState* of(const KitButton& base);

private:
    void forwardLooks();
    void forwardActions();
    void dropCurrent();

    std::map<StyleKey, StateBuilder> stateBuilders_;
    StyleKey currentState_;
    Ref<Group> contentGroup_;
    Ref<KitButton> current_;
};

}  // namespace qv

#pragma once

#include <string>
#include <vector>

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"
#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/buttons/ButtonStyle.hpp"

namespace game {

/// What the success and the fail popup share: the end of the client's story over what the trainer
/// has won. It fills the experience bar, and stays open until a new level has been presented.
class CaseOutcomePopup : public Popup {
public:
    /// The end of a story as the popup sets it, wrapped to the box less its margins.
    static Ref<TextObject> newStoryText(const std::string& text);

protected:
    struct Style {
        const char* title;
        double titleScale = 1;
        Millis dimTime;
        const SoundInfo& openSound;
        const SoundInfo& closeSound;
    };

    CaseOutcomePopup(QVContentStack& stack, CaseOutcomePopupParams params, const Style& style);

    // The box's rows, from the top.
    void addStory(const std::string& text, const std::string& picture);
    void addRewards(const std::vector<Ref<DisplayObject>>& plates);
    void addNextButton(const ButtonStyle& style, const std::string& label = {});

    void onOpening() override;

    /// Runs as the popup opens, right after its sound.
    virtual void onOpenSound() {}

private:
    void onClosed() override;
    void presentNewLevel();
    void fillBar();
    void setClosable(bool closable);

    CaseOutcomePopupParams params_;
    const SoundInfo& openSound_;
    Ref<WidgetButton> nextButton_;
};

}  // namespace game

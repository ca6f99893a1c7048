#pragma once

#include <vector>

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

class Character;

/// A completed client as it came and as it left, with its gadgets and its thanks. Each time it
/// opens it saves a picture of itself, which its Share button posts.
class ContentBeforeAndAfter : public Popup {
public:
    ContentBeforeAndAfter(QVContentStack& stack, BeforeAndAfterParams params);

private:
    void addName();
    void addFigures();
    void addGadgets();
    void addBottomLine();

    void onOpened() override;
    void onStop() override;
    void takePicture();
    void dressForPicture(bool dressed);
    void shareButtonEvent();
    void postWaitingShares();

    BeforeAndAfterParams params_;
    Ref<DisplayObject> header_;
    Ref<DisplayObject> logo_;
    Ref<Group> buttons_;
    std::vector<Ref<Character>> figures_;

    // Until the picture is taken, its file still shows whoever was opened before.
    bool pictureTaken_ = false;
    int waitingShares_ = 0;
};

}  // namespace game

#pragma once

#include "game/screens/FullScreen.hpp"
#include "game/screens/Routes.hpp"

namespace game {

/// "Success Stories": the photos of all who have reached their goal, oldest first. A tap on one
/// opens that client's before-and-after picture.
class ContentCaseHistory : public FullScreen {
public:
    ContentCaseHistory(QVContentStack& stack, CaseHistoryParams params);

private:
    void addGrid();
    Ref<DisplayObject> newRow(int row);
    Ref<DisplayObject> newCell(int index);

    void onStart() override;
    void backButtonEvent();
    void showClient(int index);

    CaseHistoryParams params_;
};

}  // namespace game

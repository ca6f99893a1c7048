#pragma once

#include "game/model/Gender.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// The current client tells the trainer what they want, and counts as briefed from then on.
class ContentBriefing : public Popup {
public:
    ContentBriefing(QVContentStack& stack, const BriefingParams& params);

private:
    void onOpening() override;
    void onOpened() override;
    void greet() const;

    bool animated_;
    Gender gender_ = Gender::male;
};

}  // namespace game

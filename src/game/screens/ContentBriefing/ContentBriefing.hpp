#pragma once

#include <string>

#include "game/model/Gender.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace game {

/// The current client tells the trainer what they want, and counts as briefed from then on.
class ContentBriefing : public Popup {
public:
    ContentBriefing(QVContentStack& stack, const BriefingParams& params);

    /// A story as the briefing sets it, wrapped to the box less its margins.
    static Ref<TextObject> newStoryText(const std::string& story);

private:
    void onOpening() override;
    void onOpened() override;
    void greet() const;

    bool animated_;
    Gender gender_ = Gender::male;
};

}  // namespace game

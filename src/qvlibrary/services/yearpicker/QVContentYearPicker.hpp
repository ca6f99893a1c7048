#pragma once

#include "qvlibrary/contents/Route.hpp"
#include "qvlibrary/contents/popup/QVPopupFrame.hpp"
#include "qvlibrary/services/yearpicker/YearWheel.hpp"

namespace qv {

/// What the picker shows where its parameters say nothing. A game may provide its own.
struct QVContentYearPickerDefaultData {
    QVContentYearPickerStylesheet stylesheet;
};

/// Asks for the player's year of birth, above the legal links. It closes only when a year is
/// confirmed: the back key asks whether to leave the game.
class QVContentYearPicker : public QVPopupFrame {
public:
    struct Params {
        std::function<void(int year)> onConfirm;  ///< Before the popup closes.
        int targetAge = 15;  ///< From 0 to 100: the wheel opens beside that year of birth.
        std::optional<QVContentYearPickerStylesheet> stylesheet;
    };

    /// What pushes it.
    static ContentConfig with(Params params);

    QVContentYearPicker(QVContentStack& stack, const Params& params);

    const YearWheel& wheel() const { return *wheel_; }

private:
    using Stylesheet = QVContentYearPickerStylesheet;

    static const Stylesheet& stylesOf(const Params& params);
    Connection takeBackKey() override;
    void addLegalLinks(const Stylesheet& styles);
    void confirm();

    std::function<void(int year)> onConfirm_;
    Ref<YearWheel> wheel_;
};

}  // namespace qv

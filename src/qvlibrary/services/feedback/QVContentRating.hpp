#pragma once

#include "qvlibrary/contents/Route.hpp"
#include "qvlibrary/contents/popup/QVPopupFrame.hpp"
#include "qvlibrary/services/feedback/QVContentRatingStylesheet.hpp"
#include "qvlibrary/services/feedback/StylesheetChoice.hpp"
#include "qvlibrary/services/rating/QVRatingConfig.hpp"

namespace qv {

/// Under `libPath`.
inline constexpr char kRatingContentPath[] = "QVContents.QVContentRating.QVContentRating";

/// Asks the player to rate the game in the store: now, later or never. The remote table
/// "QVContentRatingConfig" can change its texts, its buttons and what the back key does.
class QVContentRating : public QVPopupFrame {
public:
    struct Params {
        RateAlert rateAlert;  ///< What it lacks comes from the `QVRatingConfig`.
        StylesheetChoice<QVContentRatingStylesheet> stylesheet;

        static Params fromJson(const Json& values);
    };

    /// What pushes it.
    static ContentConfig with(Params params);

    QVContentRating(QVContentStack& stack, const Params& params);

private:
    QVContentRating(QVContentStack& stack, const RateAlert& texts,
                    const QVContentRatingStylesheet& styles);

    void onStart() override;
    void onStop() override;
    Connection takeBackKey() override;

    Ref<Group> newButtonRow(const RateAlert& texts, const QVContentRatingStylesheet& styles);
    void answer(const Action& report);
};

}  // namespace qv

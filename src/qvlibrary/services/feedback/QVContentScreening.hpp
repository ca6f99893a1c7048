#pragma once

#include "qvlibrary/services/feedback/QVContentFeedbackStylesheet.hpp"
#include "qvlibrary/services/feedback/Stars.hpp"

namespace qv {

class QVStateButton;
class StateImage;

/// Under `libPath`.
inline constexpr char kScreeningContentPath[] = "QVContents.QVContentScreening.QVContentScreening";

/// The star vote: asks the player for one to five stars, and then runs the chosen star's action.
/// The remote table "QVContentScreeningConfig" can replace its question and its stars.
class QVContentScreening : public QVPopupFrame {
public:
    struct Params {
        std::optional<std::string> title;  ///< A localisation key or a plain text.
        std::optional<Stars> stars;
        StylesheetChoice<QVContentFeedbackStylesheet> stylesheet;

        static Params fromJson(const Json& values);
    };

    /// What pushes it.
    static ContentConfig with(Params params);

    QVContentScreening(QVContentStack& stack, const Params& params);

    /// Lights the stars up to that number, from 1, and shows that star's text where there is such
    /// a star; 0 chooses none and leaves the text.
    void selectIndex(int index);

private:
    using Stylesheet = QVContentFeedbackStylesheet;

    /// Nothing for a number outside the stars.
    const Star* starNumbered(int number) const;

    QVContentScreening(QVContentStack& stack, const Params& params, const Stylesheet& styles);

    void onStart() override;
    void onStop() override;
    Connection takeBackKey() override;

    void addBoxAndQuestion(const std::string& question, const Stylesheet& styles);
    void addStars(const Stylesheet& styles);
    void addButtons(const Stylesheet& styles);

    void later();
    void vote();

    Stars starsParams_;
    int selectedIndex_ = 0;
    std::vector<Ref<StateImage>> stars_;
    Ref<TextObject> starsText_;
    Ref<QVStateButton> voteButton_;
};

}  // namespace qv

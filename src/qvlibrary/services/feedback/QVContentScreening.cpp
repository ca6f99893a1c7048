/*
 * Builds and runs the star vote popup. The constructor settles the stars and the question from the
 * remote table, the parameters and the defaults, and only then adds the box, the stars and the
 * buttons. A touch on a star goes through `selectIndex`, which updates the lit stars, the text,
 * `selectedIndex_` and the vote button together. Both ways out, `later` and `vote`, do nothing
 * unless the popup is active; a vote runs the chosen star's action from the callback it gives to
 * `finish`.
 */
#include "qvlibrary/services/feedback/QVContentScreening.hpp"

#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/services/feedback/FeedbackReports.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/StateImage.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace qv {
namespace {

constexpr char kDefaultQuestion[] = "QVFeedback Default Title";
constexpr double kQuestionWidth = 200;
constexpr double kQuestionMargins = 30;

/// The remote table, as it was when the first popup opened.
struct QVContentScreeningConfig {
    // Without the table both members stay empty, and a null `starsConfig` leaves the local stars
    // as they are.
    QVContentScreeningConfig() {
        if (const auto table = tags().getTableWithoutDefault("QVContentScreeningConfig")) {
            message = asText(field(*table, "message"));
            starsConfig = field(*table, "starsConfig");
        }
    }

    std::optional<std::string> message;
    Json starsConfig;
};

}  // namespace

// Leaves `stars` unset, so a popup built from a configuration starts from the default stars,
// before the remote table is applied.
QVContentScreening::Params QVContentScreening::Params::fromJson(const Json& values) {
    return {.title = asText(field(values, "title")),
            .stylesheet = StylesheetChoice<Stylesheet>::fromJson(field(values, "stylesheet"))};
}

ContentConfig QVContentScreening::with(Params params) {
    return {configQV().libPath + kScreeningContentPath,
            contentOf<QVContentScreening>(std::move(params)).build};
}

QVContentScreening::QVContentScreening(QVContentStack& stack, const Params& params)
    : QVContentScreening(stack, params, params.stylesheet.resolve()) {}

QVContentScreening::QVContentScreening(QVContentStack& stack, const Params& params,
                                       const Stylesheet& styles)
    : QVPopupFrame(stack, styles.frame, BackKeyWhileOpening::answered) {
    const auto& remote = require<QVContentScreeningConfig>();
    starsParams_ = withRemoteStars(params.stars ? *params.stars : QVContentFeedbackDefaultData(),
                                   remote.starsConfig);
    // The remote message wins over the title, and the title over the default key.
    addBoxAndQuestion(remote.message.value_or(params.title.value_or(kDefaultQuestion)), styles);
    addStars(styles);
    addButtons(styles);
}

void QVContentScreening::selectIndex(int index) {
    selectedIndex_ = index;
    for (int place = 0; const auto& star : stars_) {
        // Places count from 0 and `index` from 1: with `index` 3, places 0, 1 and 2 light up and
        // place 3 goes dark.
        star->setImageState(place++ < index);
    }
    if (const Star* star = starNumbered(index)) starsText_->setText(i18n().t(star->label));
    voteButton_->setState(index > 0);
}

const Star* QVContentScreening::starNumbered(int number) const {
    const bool exists = number >= 1 && number <= std::ssize(starsParams_);
    return exists ? &starsParams_[static_cast<std::size_t>(number - 1)] : nullptr;
}

void QVContentScreening::onStart() {
    QVPopupFrame::onStart();
    for (int number = 1; const auto& star : stars_) {
        // `number++` runs as the lambda is made, so each listener keeps its own number: 1 for the
        // first star, 2 for the next.
        holdWhileActive(star->touch.listen([this, index = number++](const TouchEvent&) {
            selectIndex(index);
            return true;
        }));
    }
    // Puts the popup back to no choice at each start: stars dark, vote button disabled.
    selectIndex(0);
    QVContentScreeningLib::onStart();
}

void QVContentScreening::onStop() {
    QVContentScreeningLib::onStop();
}

Connection QVContentScreening::takeBackKey() {
    return backKey().insertBackKeyListener([this] { later(); });
}

void QVContentScreening::addBoxAndQuestion(const std::string& question, const Stylesheet& styles) {
    const auto& box = styles.boxParams;
    if (box) {
        boxGroup().insert(newBox(
            {.style = box->style, .x = 0, .y = 0, .width = box->width, .height = box->height}));
    } else {
        boxGroup().insert(newImage(styles.imageSheet.frame("box_rating")));
    }
    // A box 300 wide leaves 270 for the question; with the plain image, which gives no width here,
    // it gets 200.
    boxGroup().insert(newText({.style = styles.title,
                               .label = question,
                               .x = styles.titlePosition.x,
                               .y = styles.titlePosition.y,
                               .width = box ? box->width - kQuestionMargins : kQuestionWidth,
                               .align = TextAlign::center,
                               .localize = true}));
}

void QVContentScreening::addStars(const Stylesheet& styles) {
    const auto row = boxGroup().put(make<Group>(), styles.starsPosition.x, styles.starsPosition.y);
    row->setAnchorChildren(true);
    const StateImage::Params star{.sheet = styles.imageSheet,
                                  .states = {{true, "ratingstar_on"}, {false, "ratingstar_off"}},
                                  .initialState = false};
    // `stars_` grows in the order of `starsParams_`, so star number n is at n - 1 in both. Each
    // image stands one `starsOffset` after the one before.
    for (Vec2 next; stars_.size() < starsParams_.size(); next += styles.starsOffset) {
        stars_.push_back(row->put(newStateImage(star), next.x, next.y));
    }
    // Has no label until `selectIndex` is given the number of an existing star.
    starsText_ = boxGroup().put(newText({.style = styles.starsText}), styles.starsTextPosition.x,
                                styles.starsTextPosition.y);
}

void QVContentScreening::addButtons(const Stylesheet& styles) {
    boxGroup().insert(newButton({.style = styles.later,
                                 .label = i18n().t("QVFeedback Later"),
                                 .x = styles.laterPosition.x,
                                 .y = styles.laterPosition.y,
                                 .onRelease = [this] { later(); }}));
    const std::string label = i18n().t("QVFeedback Vote");
    // Only the enabled state has a release action. `selectIndex` switches between the two, and the
    // initial state matches a `selectedIndex_` of 0.
    voteButton_ = boxGroup().put(newStateButton(
        {.states = {{.state = false, .style = styles.confirmDisabled, .label = label},
                    {.state = true,
                     .style = styles.confirmEnabled,
                     .label = label,
                     .onRelease = [this] { vote(); }}},
         .initialState = false,
         .x = styles.confirmPosition.x,
         .y = styles.confirmPosition.y}));
}

// Shared by the button and the back key.
void QVContentScreening::later() {
    if (!active()) return;
    playButtonSound();
    finish();
    QVContentScreeningLib::laterButtonEvent();
}

void QVContentScreening::vote() {
    if (!active() || selectedIndex_ <= 0) return;
    playButtonSound();
    QVContentScreeningLib::rateButtonEvent(selectedIndex_);
    // A number beyond the stars, which only `selectIndex` can choose, has no action to run.
    const Star* star = starNumbered(selectedIndex_);
    // The action is copied, so the callback needs no pointer into `starsParams_`.
    finish([this, action = star ? std::optional(star->action) : std::nullopt] {
        if (action) StarActions::run(*action, contentStack());
    });
}

}  // namespace qv

/*
 * Builds a popup that asks for a rating and sends the player's answer on. Each possible answer is
 * a Choice, so the remote table, the button row and the back key work from the same constants. The
 * buttons and the back key both end in answer, which reports and closes. The remote settings are a
 * shared module, so later popups use the same ones.
 */
#include "qvlibrary/services/feedback/QVContentRating.hpp"

#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/services/feedback/FeedbackReports.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {
namespace {

using Stylesheet = QVContentRatingStylesheet;

constexpr double kMessageWidth = 300;
constexpr double kButtonsY = 28;

// The member pointers pick a field out of whichever RateAlert and Stylesheet a popup is given, so
// the choices themselves can be constants.
struct Choice {
    std::string_view id;
    std::optional<std::string> RateAlert::*label;
    Stylesheet::Button Stylesheet::*look;
    void (*report)();
};

constexpr Choice kRate{"rateButton", &RateAlert::rateButton, &Stylesheet::rateButton,
                       QVContentRatingLib::rateButtonEvent};
constexpr Choice kLater{"rateLaterButton", &RateAlert::rateLaterButton,
                        &Stylesheet::rateLaterButton, QVContentRatingLib::laterButtonEvent};
constexpr Choice kNever{"rateCancelButton", &RateAlert::rateCancelButton,
                        &Stylesheet::rateCancelButton, QVContentRatingLib::neverButtonEvent};

std::optional<Choice> choiceNamed(const Json& id) {
    for (const Choice& choice : {kRate, kLater, kNever}) {
        if (asText(id) == choice.id) return choice;
    }
    return std::nullopt;
}

/// The remote table, as it was when the first popup opened.
struct QVContentRatingConfig {
    QVContentRatingConfig() {
        const auto table = tags().getTableWithoutDefault("QVContentRatingConfig");
        if (!table) return;
        std::vector<Choice> order;
        for (const Json& id : asList(field(*table, "buttonsOrder"))) {
            // Unknown names are skipped, and a name given twice gives two buttons. If no known
            // name is left, the default order stays: later, never, rate.
            if (const auto choice = choiceNamed(id)) order.push_back(*choice);
        }
        if (!order.empty()) buttonsOrder = std::move(order);
        // This need not be one of the choices in buttonsOrder; a missing or unknown name gives
        // kLater.
        backKeyClosure = choiceNamed(field(*table, "backKeyClosure")).value_or(kLater);
        texts = RateAlert::fromJson(field(*table, "texts"));
    }

    std::vector<Choice> buttonsOrder{kLater, kNever, kRate};
    Choice backKeyClosure = kLater;
    RateAlert texts;
};

const QVContentRatingConfig& remote() {
    return require<QVContentRatingConfig>();
}

}  // namespace

QVContentRating::Params QVContentRating::Params::fromJson(const Json& values) {
    return {RateAlert::fromJson(field(values, "rateAlert")),
            StylesheetChoice<Stylesheet>::fromJson(field(values, "stylesheet"))};
}

ContentConfig QVContentRating::with(Params params) {
    return {configQV().libPath + kRatingContentPath,
            contentOf<QVContentRating>(std::move(params)).build};
}

// Texts are layered: the remote ones over the caller's, and those over the ones in ratingConfig.
// They are settled before the other constructor runs and may last only until it ends, so nothing
// built there may keep a reference to them.
QVContentRating::QVContentRating(QVContentStack& stack, const Params& params)
    : QVContentRating(stack, remote().texts.over(params.rateAlert).over(ratingConfig().texts),
                      params.stylesheet.resolve()) {}

QVContentRating::QVContentRating(QVContentStack& stack, const RateAlert& texts,
                                 const Stylesheet& styles)
    : QVPopupFrame(stack, styles.frame, BackKeyWhileOpening::locked) {
    boxGroup().insert(newBox({.style = styles.box,
                              .x = 0,
                              .y = 0,
                              .width = styles.boxDimensions.width,
                              .height = styles.boxDimensions.height}));
    boxGroup().insert(newText({.style = styles.title,
                               .label = texts.message.value_or(""),
                               .x = styles.titlePosition.x,
                               .y = styles.titlePosition.y,
                               .width = kMessageWidth,
                               .align = TextAlign::center,
                               .localize = true}));
    boxGroup().put(newButtonRow(texts, styles), 0, kButtonsY);
}

void QVContentRating::onStart() {
    QVPopupFrame::onStart();
    // The frame's own start runs first, then the bus and QVRate hear of it.
    QVContentRatingLib::onStart();
}

void QVContentRating::onStop() {
    QVContentRatingLib::onStop();
}

Connection QVContentRating::takeBackKey() {
    // The back key counts as the remote choice even when that choice has no button, and takes the
    // same way as a tap.
    return backKey().insertBackKeyListener([this] { answer(remote().backKeyClosure.report); });
}

Ref<Group> QVContentRating::newButtonRow(const RateAlert& texts, const Stylesheet& styles) {
    auto row = make<Group>();
    row->setAnchorChildren(true);
    Vec2 next;
    for (const Choice& choice : remote().buttonsOrder) {
        const auto& label = texts.*choice.label;
        // A choice without a label gets no button and takes no room in the row.
        if (!label) continue;
        const auto& [style, scale] = styles.*choice.look;
        const auto button = row->add<ButtonOld>(ButtonOld::Params{
            .style = style, .label = i18n().t(*label), .onRelease = [this, report = choice.report] {
                answer(report);
            }});
        // The row is laid out in scaled widths, with next.x as the left edge of the coming button.
        // With widths of 80 and 100 and an offset of 10, the buttons are placed at 0 + 40 = 40 and
        // 90 + 50 = 140.
        const double width = button->width() * scale.x;
        button->setScale(scale.x, scale.y);
        button->setPosition(next.x + width / 2, next.y);
        next += {width + styles.buttonsOffset.x, styles.buttonsOffset.y};
    }
    return row;
}

void QVContentRating::answer(const Action& report) {
    // An answer that comes while the popup is not active is dropped before it makes a sound, is
    // reported or calls finish.
    if (!active()) return;
    playButtonSound();
    report();
    finish();
}

}  // namespace qv

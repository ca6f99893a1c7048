/*
 * Registers the prompts through which an interaction opens the rating contents, each under
 * `libPath` plus its own path. A prompt turns the JSON values of the interaction into typed
 * parameters when it is called, not when it is registered. The three contents are then pushed onto
 * a content stack and started, the dialogue goes to `QVRateDialogue`, and the rate action ignores
 * its parameters.
 */
#include "qvlibrary/services/rating/RatingPrompts.hpp"

#include "qvlibrary/analytics/interactions/Prompt.hpp"
#include "qvlibrary/contents/ContentStackSingleton.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/services/feedback/QVContentFeedback.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"
#include "qvlibrary/services/rating/QVRateDialogue.hpp"

namespace qv {
namespace {

// The shared stack is looked up only when the parameters bring none, so a caller with its own
// stack does not need the singleton.
void push(const PromptParams& params, const ContentConfig& content) {
    auto& stack =
        params.contentStack ? *params.contentStack : *require<ContentStackSingleton>().stack;
    stack.pushContentAndStart(content);
}

void openFeedback(const PromptParams& params) {
    push(params, QVContentFeedback::with({QVContentScreening::Params::fromJson(params.values),
                                          RateAlert::fromJson(field(params.values, "rateAlert"))}));
}

void openScreening(const PromptParams& params) {
    push(params, QVContentScreening::with(QVContentScreening::Params::fromJson(params.values)));
}

void openRating(const PromptParams& params) {
    push(params, QVContentRating::with(QVContentRating::Params::fromJson(params.values)));
}

// Without an object there is no alert at all, which differs from an alert with empty texts:
// {"title": "Oops"} gives that title, an empty message and the default button.
std::optional<QVRateDialogue::ErrorAlert> errorAlertOf(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    QVRateDialogue::ErrorAlert alert{.title = asText(field(record, "title")).value_or(""),
                                     .message = asText(field(record, "message")).value_or("")};
    // The button falls back to the default of `ErrorAlert`, whereas a missing title or message
    // becomes empty.
    alert.button = asText(field(record, "button")).value_or(alert.button);
    return alert;
}

void openRateDialogue(const PromptParams& params) {
    require<QVRateDialogue>().show(
        {.contentStack = params.contentStack,
         .popup = QVContentRating::Params::fromJson(params.values),
         .errorAlert = errorAlertOf(field(params.values, "errorAlert"))});
}

}  // namespace

void defineRatingPrompts() {
    const std::pair<const char*, Prompt> prompts[] = {
        {kFeedbackContentPath, openFeedback},
        {kScreeningContentPath, openScreening},
        {kRatingContentPath, openRating},
        {kRateDialoguePath, openRateDialogue},
        {kRateActionPath, [](const PromptParams&) { QVRate::rate(); }}};
    for (const auto& [path, prompt] : prompts) {
        require<QVRequire>().defineValue<Prompt>(configQV().libPath + path, prompt);
    }
}

}  // namespace qv

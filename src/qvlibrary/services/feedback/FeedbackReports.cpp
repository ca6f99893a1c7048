/*
 * Turns the steps of the two feedback popups into messages for others. A start or stop goes to the
 * shared bus under the popup's own signal, and a start also goes to QVRate. An answer goes first
 * to QVRate and then to analytics, where the star vote both logs an event and sends a hit, while
 * the rating popup only sends a hit.
 */
#include "qvlibrary/services/feedback/FeedbackReports.hpp"

#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"

namespace qv {
namespace {

constexpr char kCategory[] = "QV-General";
constexpr char kVoteEvent[] = "qv_feedback_vote";

}  // namespace

void QVContentScreeningLib::onStart() {
    sharedBus().notify(kStart);
    QVRate::notifyDisplayRateContent();
}

void QVContentScreeningLib::onStop() {
    sharedBus().notify(kStop);
}

// One star and five stars are passed to QVRate alike; the number itself goes only to analytics.
void QVContentScreeningLib::rateButtonEvent(int amountStars) {
    QVRate::notifyAcceptRate();
    analytics().logEvent(kVoteEvent,
                         {{"qv_feedback_stars", amountStars}, {"qv_feedback_action", "review"}});
    analytics().sendEventHit(kCategory, "Feedback", "Confirm", amountStars);
}

void QVContentScreeningLib::laterButtonEvent() {
    QVRate::notifyDelayRate();
    analytics().logEvent(kVoteEvent, {{"qv_feedback_action", "cancel"}});
    analytics().sendEventHit(kCategory, "Feedback", "Later");
}

void QVContentRatingLib::onStart() {
    sharedBus().notify(kStart);
    QVRate::notifyDisplayRateContent();
}

void QVContentRatingLib::onStop() {
    sharedBus().notify(kStop);
}

void QVContentRatingLib::rateButtonEvent() {
    QVRate::rateAndNotify();
    analytics().sendEventHit(kCategory, "Rating", "Ok");
}

void QVContentRatingLib::laterButtonEvent() {
    QVRate::notifyDelayRate();
    analytics().sendEventHit(kCategory, "Rating", "Later");
}

void QVContentRatingLib::neverButtonEvent() {
    QVRate::notifyRefuseRate();
    analytics().sendEventHit(kCategory, "Rating", "Never");
}

}  // namespace qv

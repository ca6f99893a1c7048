/*
 * Asks the player for a mail through `QVFeedbackDialogue` and turns each answer into an analytics
 * hit labelled "Ok", "Later" or "Never". `show` first checks `canMail` and falls back to the
 * optional error alert. Accepting and refusing also post interaction signals, which can feed the
 * criteria of interactions.
 */
#include "qvlibrary/analytics/feedback/QVMailDialogue.hpp"

#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/feedback/QVFeedbackDialogue.hpp"
#include "qvlibrary/analytics/feedback/QVMail.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"

namespace qv::QVMailDialogue {
namespace {

void reportChoice(const Mail& mail, const std::string& label) {
    analytics().sendEventHit("QV-General", "Mail " + mail.subject, label);
}

void accept(const MailAlert& alert) {
    const Mail& mail = alert.mail;
    // The signal is posted only if the composer was opened, while the "Ok" hit is sent either way.
    if (QVMail::show(mail)) {
        interactions().notify(
            InteractionSignals::acceptedMail,
            {{"title", alert.title},
             {"message", alert.message},
             {"mail", {{"to", mail.to}, {"subject", mail.subject}, {"body", mail.body}}}});
    }
    reportChoice(mail, "Ok");
}

void refuse(const Mail& mail) {
    interactions().notify(InteractionSignals::refusedMail);
    reportChoice(mail, "Never");
}

void ask(const MailAlert& alert) {
    // Shared by the later button and by dismissing the alert, so both are reported as "Later". It
    // holds its own copy of the mail because it runs once the player answers.
    const Action later = [mail = alert.mail] { reportChoice(mail, "Later"); };
    QVFeedbackDialogue::Config dialogue{
        .title = alert.title, .message = alert.message, .cancel = {.config = later}};
    if (alert.mailCancelButton) {
        dialogue.actions.push_back(
            {*alert.mailCancelButton, [mail = alert.mail] { refuse(mail); }});
    }
    dialogue.actions.push_back({alert.mailLaterButton, later});
    dialogue.actions.push_back({alert.mailButton, [alert] { accept(alert); }});
    QVFeedbackDialogue::show(dialogue);
}

}  // namespace

bool show(const Config& config) {
    const bool canMail = QVMail::canMail();
    if (canMail) {
        ask(config.mailAlert);
    } else if (const auto& error = config.errorAlert) {
        QVFeedbackDialogue::show(
            {.title = error->title, .message = error->message, .actions = {{error->button}}});
    }
    // Posts the time of asking, without waiting for the player's answer.
    interactions().notify(InteractionSignals::displayedMailDialogue, wallTime().count());
    return canMail;
}

}  // namespace qv::QVMailDialogue

#include "qvlibrary/services/rating/QVRateDialogue.hpp"

#include "engine/native/Alerts.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"

namespace qv {

bool QVRateDialogue::show(const Config& config) {
    if (QVRate::canRate()) {
        auto& stack = config.contentStack ? *config.contentStack : ownStack();
        stack.pushContentAndStart(QVContentRating::with(config.popup));
        return true;
    }
    if (const auto& alert = config.errorAlert) {
        require<Alerts>().show({.title = i18n().t(alert->title),
                                .message = i18n().t(alert->message),
                                .buttons = {i18n().t(alert->button)}});
    }
    return false;
}

QVContentStack& QVRateDialogue::ownStack() {
    if (!contentStack_) contentStack_ = newStartedContentStack();
    return *contentStack_;
}

}  // namespace qv

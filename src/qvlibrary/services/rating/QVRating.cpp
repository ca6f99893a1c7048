#include "qvlibrary/services/rating/QVRating.hpp"

#include <algorithm>

#include "engine/base/Application.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/DateJson.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/services/feedback/QVContentFeedback.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"

namespace qv {
namespace {

constexpr char kQVRatingStatus[] = "kQVRatingStatus";
constexpr char kApplicationRated[] = "kApplicationRated";
constexpr char kRatingCanceled[] = "kRatingCanceled";
constexpr char kRatingVersion[] = "kRatingVersion";
constexpr char kEventDays[] = "kEventDays";
constexpr char kEventUses[] = "kEventUses";

/// The status record, inside the settings' own.
Json& status() {
    auto& settings = require<QVSettings>();
    if (!field(settings.get(), kQVRatingStatus).is_object()) {
        settings.write(kQVRatingStatus, Json::object());
    }
    return settings.get()[kQVRatingStatus];
}

bool isSet(std::string_view flag) {
    return asBool(field(status(), flag)).value_or(false);
}

void count(const std::string& event) {
    const double soFar = asNumber(field(status(), event)).value_or(0);
    status()[event] = soFar + 1;
}

bool wasUpdated() {
    const auto saved = asNumber(field(status(), kRatingVersion));
    return saved && *saved < buildSettings().versionCode;
}

}  // namespace

QVRating::QVRating() : config_(ratingConfig()) {
    if (!dateFromJson(field(status(), kEventDays))) resetDaysEvent();
    if (wasUpdated()) reset();
    contentStack_ = newStartedContentStack();
    listen();
}

std::optional<std::string> QVRating::logEvent(const std::string& name, const Json& value) {
    if (value.is_null()) {
        count(name);
    } else {
        status()[name] = value;
    }
    return checkConditionsAndDisplay();
}

std::optional<std::string> QVRating::checkConditionsAndDisplay() {
    if (isSet(kApplicationRated) || isSet(kRatingCanceled)) return std::nullopt;
    auto condition = conditionThatHolds();
    if (condition) {
        displayFeedbackAlert();
        resetDaysEvent();
    }
    return condition;
}

void QVRating::displayFeedbackAlert() const {
    contentStack_->pushContentAndStart(QVContentFeedback::with());
}

void QVRating::rate() {
    if (QVRate::rate()) mark(kApplicationRated);
}

bool QVRating::didRate() const {
    return isSet(kApplicationRated);
}

void QVRating::cancelRate() {
    mark(kRatingCanceled);
}

void QVRating::reset() {
    status()[kApplicationRated] = false;
    status()[kRatingCanceled] = false;
    status()[kRatingVersion] = buildSettings().versionCode;
    resetDaysEvent();
    resetEvent(kEventUses);
    for (const auto& [name, values] : config_.customEvents) {
        resetEvent(name);
    }
}

void QVRating::resetEvent(const std::string& name) {
    status().erase(name);
}

void QVRating::resetDaysEvent() {
    if (!config_.daysToPrompt) return resetEvent(kEventDays);
    Date due = toDate(epochSeconds());
    due.day += *config_.daysToPrompt;
    status()[kEventDays] = dateToJson(due);
}

void QVRating::listen() {
    for (const auto type : {SystemEvent::Type::start, SystemEvent::Type::resume}) {
        listeners_ += require<Application>().on(type, [] { count(kEventUses); });
    }
    using namespace InteractionSignals;
    auto& center = interactions().notificationCenter;
    listeners_ += center.listen(acceptedRating, [this] { mark(kApplicationRated); });
    for (const auto& signal : {refusedRating, acceptedMail, refusedMail, refusedFeedback}) {
        listeners_ += center.listen(signal, [this] { cancelRate(); });
    }
}

void QVRating::mark(const std::string& outcome) {
    status()[outcome] = true;
    status()[kRatingVersion] = buildSettings().versionCode;
    require<QVSettings>().save();
}

std::optional<std::string> QVRating::conditionThatHolds() const {
    const auto due = dateFromJson(field(status(), kEventDays));
    if (due && toEpochSeconds(*due) <= epochSeconds()) return kEventDays;
    if (config_.usesToPrompt && asInt(field(status(), kEventUses)) == config_.usesToPrompt) {
        return kEventUses;
    }
    for (const auto& [name, values] : config_.customEvents) {
        const Json& saved = field(status(), name);
        if (!saved.is_null() && std::ranges::count(values, saved) > 0) return name;
    }
    return std::nullopt;
}

}  // namespace qv

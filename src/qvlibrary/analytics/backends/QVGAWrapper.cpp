#include "qvlibrary/analytics/backends/QVGAWrapper.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/NamedEvents.hpp"
#include "qvlibrary/analytics/SampleDraw.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {
namespace {

constexpr const char* kDrawFile = "CurrentSampleRate.json";

std::optional<SampleDraw> savedDraw() {
    const auto text = QVIO::readContentsOfFile(kDrawFile, Directory::documents);
    return SampleDraw::fromJson(parseJson(text.value_or("")).value_or(nullptr));
}

}  // namespace

std::optional<std::string> SystemInfoWrapper::getAnonId() {
    return asText(require<NamedEvents>().dispatch("WP8-getAnonId", Json::object()));
}

QVGAWrapper::QVGAWrapper()
    : client_(require<Plugins>().find<WebAnalyticsClient>(WebAnalyticsClient::kName)) {}

void QVGAWrapper::newTracker(Text propertyId) {
    if (!client_) return;
    client_->init({.isLive = true,
                   .debug = false,
                   .testTrackingId = propertyId,
                   .productionTrackingId = propertyId,
                   .appName = buildSettings().appName,
                   .appVersion = buildSettings().version,
                   .clientId = SystemInfoWrapper::getAnonId()});
}

void QVGAWrapper::setScreenName(Text screenName) {
    if (sends()) client_->enterScreen(screenName);
}

void QVGAWrapper::setSampleRate(double percent) {
    auto draw = savedDraw();
    if (!draw || draw->rate != percent) {
        draw = SampleDraw::draw(percent);
        QVIO::writeContentsToFile(kDrawFile, Directory::documents, toJsonText(draw->toJson()));
    }
    collectingHits_ = draw->collecting;
}

void QVGAWrapper::sendSocialHit(Text network, Text action, OptionalText target) {
    if (sends()) client_->social(network, target, action);
}

void QVGAWrapper::sendTimingHit(Text category, double value, OptionalText name,
                                OptionalText label) {
    if (sends()) client_->timing(value, category, name, label);
}

void QVGAWrapper::sendEventHit(Text category, Text action, OptionalText label,
                               std::optional<double> value) {
    if (sends()) client_->event(category, action, label, value);
}

void QVGAWrapper::sendErrorHit(Text description) {
    if (client_) client_->exception(description, true);
}

}  // namespace qv

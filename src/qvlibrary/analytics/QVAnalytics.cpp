/*
 * Sends the game's analytics along two paths. Event, view, social and timing hits go to one
 * tracker through a sampling gate, which holds them until initCollectingHits has settled whether
 * this device collects. Named events and purchases go through signals to the modules that were
 * added, with no sampling. A change of screen feeds both paths and the tags. The sampling draw is
 * saved, so a device keeps its outcome from launch to launch until the downloaded rate changes.
 */
#include "qvlibrary/analytics/QVAnalytics.hpp"

#include <algorithm>

#include "engine/base/Console.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/native/EventPlugins.hpp"
#include "engine/net/Http.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/analytics/SampleDraw.hpp"
#include "qvlibrary/analytics/Values.hpp"
#include "qvlibrary/analytics/backends/DummyQVGoogleAnalytics.hpp"
#include "qvlibrary/analytics/backends/QVGoogleAnalytics.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

namespace selector = QVConfigSelectorByStore;

constexpr Millis kThresholdForNewSessionInMiliseconds = 30min;
// Keeps the whole draw, its rate and its outcome; the next key keeps just the rate that is handed
// to the tracker.
constexpr const char* kDrawKey = "QVCurrentSprigSampleRate";
constexpr const char* kNativeRateKey = "QVCurrentNativeSampleRate";
constexpr double kFullRate = 100;

Ref<AnalyticsTracker> chooseTracker() {
    if (configQV().debug) return std::make_shared<DummyQVGoogleAnalytics>();
    return QVGoogleAnalytics::load();
}

void startFlurry() {
    // Another platform, a plug-in that is not linked in or an empty table of keys ends this
    // silently; a table that lacks the current store prints a warning.
    if (!platform().ios && !platform().android) return;
    const auto plugin = require<Plugins>().find<FlurryPlugin>(FlurryPlugin::kName);
    const auto& keys = require<QVAnalyticsConfig>().flurry;
    if (!plugin || keys.empty()) return;
    if (const auto key = selector::indexTable(keys)) {
        plugin->init(*key);
    } else {
        printLine("QVAnalytics:: WARNING :: Missing flurry id for store '{}'", currentStoreName());
    }
}

void startNewSession() {
    tags().incrementAndPushPersistentValue("cumulative_sessions");
}

std::optional<SampleDraw> savedDraw() {
    return require<QVSettings>().readAs(kDrawKey, SampleDraw::fromJson);
}

/// A percentage; what lies outside 0 to 100 is no rate.
std::optional<double> asRate(const Json& value) {
    const auto rate = asNumber(value);
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    // Both 0 and 100 are rates; 100.5 is not.
    if (!rate || !(*rate >= 0 && *rate <= kFullRate)) return std::nullopt;
    return rate;
}

/// A rate of the sampling document: one for every store, or a record of them by store.
std::optional<double> rateOf(const Json& entry) {
    return asRate(entry.is_object()
                      ? selector::indexTable(entry, selector::defaultMappings::analytics)
                      : entry);
}

std::string segmentLabel(const std::vector<double>& segments, double value) {
    // The segments must be ascending and not empty. With 10, 20 and 30, a value of 5 gives "<10",
    // 10 gives "10~20", and 30 or more gives ">30", as a bound belongs to the segment above it.
    const auto above = std::ranges::upper_bound(segments, value);
    if (above == segments.begin()) return "<" + formatNumber(*above);
    if (above == segments.end()) return ">" + formatNumber(segments.back());
    return formatNumber(*std::prev(above)) + "~" + formatNumber(*above);
}

}  // namespace

// The tracker is started before the hooks are connected, so a hit from them finds it ready.
// Starting the clock of events at the present keeps the first event from measuring its gap from
// zero.
QVAnalytics::QVAnalytics() : tracker_(chooseTracker()), lastEventTime_(launchTime()) {
    startTracker();
    startFlurry();

    auto& hook = require<AnalyticsHook>();
    hooks_ += hook.hit.listen([this](const AnalyticsHook::Hit& hit) {
        sendEventHit(hit.category, hit.action, hit.label, hit.value);
    });
    hooks_ += hook.event.listen(
        [this](const std::string& name, const Json& parameters) { logEvent(name, parameters); });
}

void QVAnalytics::startTracker() {
    const auto& ids = require<QVAnalyticsConfig>().propertyId;
    if (ids.empty()) {
        printText("QVAnalytics:: WARNING :: Analytics configuration not found");
    } else if (const auto id = selector::indexTable(ids)) {
        tracker_->newTracker(*id);
    } else {
        printLine("QVAnalytics:: WARNING :: Missing GA id for store '{}'", currentStoreName());
    }
}

void QVAnalytics::initCollectingHits() {
    // The exchange marks the call as made within the check itself, so a second call fails before
    // it can count another session.
    ensure(!std::exchange(initialised_, true), "initCollectingHits should not be called twice");
    startNewSession();
    if (const auto& url = require<QVAnalyticsConfig>().url) {
        samplingRequest_ = require<Http>().request(
            {.url = *url}, [this](const HttpResponse& answer) { applySamplingDocument(answer); });
    }
    // Settles the gate from the last saved draw without waiting for the download, and so releases
    // the held hits. The document may change the outcome later, for the hits that follow.
    setCollectingHits(savedDraw().value_or(SampleDraw{}).collecting);
    // A rate that was already set in this launch is newer than the saved one and must not be
    // overwritten by it.
    if (nativeRateSet_) return;
    if (const auto rate = require<QVSettings>().readAs(kNativeRateKey, asRate)) {
        setSampleRate(*rate);
    }
}

void QVAnalytics::applySamplingDocument(const HttpResponse& response) {
    // A failed download changes neither rate, so what was saved stays in force.
    if (!response.ok() || response.text.empty()) {
        printText("QVAnalytics :: Error ::  Download of analytics information failed");
        return;
    }
    const auto document = parseJson(response.text);
    if (!document || !document->is_object()) return;
    // The tracker's rate falls back to "sampleRate" and then to 100, but the rate of the draw
    // falls back straight to 100. A document with just "sampleRate": 20 gives the tracker 20 and
    // the draw 100.
    const double sharedRate = asRate(field(*document, "sampleRate")).value_or(kFullRate);
    setSampleRate(rateOf(field(*document, "nativeSampleRate")).value_or(sharedRate));
    setSprigSampleRate(rateOf(field(*document, "sprigSampleRate")).value_or(kFullRate));
}

void QVAnalytics::setSprigSampleRate(double rate) {
    auto draw = savedDraw();
    // Drawing at every launch would move devices in and out of the sample. While the document says
    // 20 the first outcome stands; a change to 30 draws once more and saves the result.
    if (!draw || draw->rate != rate) {
        draw = SampleDraw::draw(rate);
        require<QVSettings>().write(kDrawKey, draw->toJson());
    }
    setCollectingHits(draw->collecting);
}

void QVAnalytics::setCollectingHits(bool collecting) {
    // Debug collects whatever the draw says, and leaves the saved draw alone.
    collectingHits_ = collecting || configQV().debug;
    // The decision is set before the replay, so a request that comes back to sendSampled is sent
    // or dropped and not held again. Taking the list out first keeps the loop apart from changes
    // to the member.
    for (const auto& request : std::exchange(pendingRequests_, {})) {
        request();
    }
}

void QVAnalytics::sendSampled(Action hit) {
    // The decision has three states: not made yet holds the hit, true sends it, and false drops it
    // for good. A held hit passes through here again, so the decision at replay time counts.
    if (!collectingHits_) {
        pendingRequests_.emplace_back([this, hit = std::move(hit)] { sendSampled(hit); });
    } else if (*collectingHits_) {
        hit();
    }
}

void QVAnalytics::sendEventHit(const std::string& category, const std::string& action,
                               const OptionalText& label, std::optional<double> value) {
    // Captures copies, because the hit may run long after the caller's strings are gone.
    sendSampled([=, this] { tracker_->sendEventHit(category, action, label, value); });
}

void QVAnalytics::sendViewHit() {
    // Before the decision a view is held as the name of its screen. Without a current screen, or
    // once the decision is made, the plain hit goes through the gate.
    if (!collectingHits_ && currentScreen_) {
        // By the time of the replay the tracker may be on another screen.
        pendingRequests_.emplace_back([this, name = *currentScreen_] { setScreenName(name); });
    } else {
        sendSampled([this] { tracker_->sendViewHit(); });
    }
}

void QVAnalytics::sendSocialHit(const std::string& network, const std::string& action,
                                const OptionalText& target) {
    // Both hits form one action, so they are held, sent or dropped together; the second goes
    // straight to the tracker because the gate is already passed.
    sendSampled([=, this] {
        tracker_->sendSocialHit(network, action, target);
        tracker_->sendEventHit("QV-Social", network, action, std::nullopt);
    });
}

void QVAnalytics::sendTimingHit(const std::string& category, double value, const OptionalText& name,
                                const OptionalText& label) {
    sendSampled([=, this] { tracker_->sendTimingHit(category, value, name, label); });
}

void QVAnalytics::sendMultipleHits(const HitConfig& hitConfig) {
    for (const auto& [category, actions] : hitConfig) {
        for (const auto& [action, details] : actions) {
            sendEventHit(category, action, details.label, details.value);
        }
    }
}

void QVAnalytics::sendPurchaseHit(const std::string& productId, double price,
                                  const std::string& currencyCode) {
    // Bypasses the gate, so a purchase reaches the tracker even before the decision, and on
    // devices outside the sample.
    tracker_->sendPurchaseHit(productId, price, currencyCode);
}

void QVAnalytics::sendErrorHit(const std::string& description, const std::string& traceback) {
    QVErrorAnalytics::sendErrorMessage(description, traceback);
}

void QVAnalytics::sendSegmentedValueHit(const std::string& category, const std::string& action,
                                        const std::vector<double>& segments, double value) {
    // Without segments the hit goes out unlabelled; segmentLabel reads the last bound and cannot
    // take an empty list.
    sendEventHit(category, action,
                 segments.empty() ? OptionalText() : segmentLabel(segments, value), value);
}

std::vector<double> QVAnalytics::buildSegments(double step, double maxValue) {
    std::vector<double> segments;
    // A step of 10 up to 35 gives 10, 20 and 30. The test of the step stands in the condition
    // because a zero or negative one would never pass maxValue; it gives an empty list.
    for (double bound = step; step > 0 && bound <= maxValue; bound += step) {
        segments.push_back(bound);
    }
    return segments;
}

void QVAnalytics::setScreenName(const std::string& name) {
    const auto previous = std::exchange(currentScreen_, name);
    // The tracker needs the new name before sendViewHit, as the view hit itself carries none.
    tracker_->setScreenName(name);
    logEvent("screen", {{"screen_name", name}});
    sendViewHit();
    tags().pushValue("current_screen", name);
    // Null on the first screen, so the tag never keeps an older value.
    tags().pushValue("previous_screen", previous ? Json(*previous) : Json());
}

void QVAnalytics::pushScreenName(const std::string& name) {
    screenStack_.push_back(name);
    setScreenName(name);
}

void QVAnalytics::popScreenName(const std::string& name) {
    // Searches from the top, so of a name that is stacked twice the upper one goes.
    const auto highest = std::find(screenStack_.rbegin(), screenStack_.rend(), name);
    if (highest == screenStack_.rend()) {
        printLine("WARNING : QVAnalytics : popScreenName - could not find stacked screenName {}.",
                  name);
        return;
    }
    // Has to be read before the erase, which invalidates the iterator.
    const bool wasTop = highest == screenStack_.rbegin();
    // The base of a reverse iterator lies one past its element. In A, B, C with B found, base is
    // at C, and stepping once more gives B.
    screenStack_.erase(std::next(highest).base());
    // Removing a covered screen changes nothing on view, so the name is set again just for the top
    // one. It is passed as a copy because listeners run inside setScreenName and may change the
    // stack.
    if (wasTop && !screenStack_.empty()) setScreenName(std::string(screenStack_.back()));
}

void QVAnalytics::setGameLevel(int level) {
    setScreenName(fmt::format("GameLevel-Level{}", level));
}

void QVAnalytics::setGameLevel(int pack, int level) {
    setScreenName(fmt::format("GameLevel-Pack{}-Level{}", pack, level));
}

void QVAnalytics::logEvent(const std::string& eventName, const Json& parameters,
                           const LogEventOptions& options) {
    if (configQV().debug) {
        printLine("QVAnalytics.logEvent :: {} {}", eventName, options.backend.value_or(""));
        printTable(parameters);
    }
    const Millis now = launchTime();
    // Measures from the previous event, not from the start of the session: events at minutes 0, 20
    // and 45 have gaps of 20 and 25, both under the threshold of 30.
    const Millis gap = now - std::exchange(lastEventTime_, now);
    if (!hasReached(kThresholdForNewSessionInMiliseconds, gap)) startNewSession();
    events_.emit(eventName, parameters, options);
}

void QVAnalytics::logPurchase(const std::string& productId, double price,
                              const std::string& currencyCode, const Json& extraParameters) {
    tags().incrementAndPushPersistentValue("cumulative_purchases");
    purchases_.emit(productId, price, currencyCode, extraParameters);
}

Connections QVAnalytics::addModule(AnalyticsModule& module) {
    Connections registration;
    // The module is held by reference, so it must outlive the returned connections, and dropping
    // them is how it is taken off again.
    registration += events_.listen(
        [&module](const std::string& name, const Json& parameters, const LogEventOptions& options) {
            // An event that names no backend reaches every module, one that does just the module
            // of that name. Purchases have no such filter.
            if (!options.backend || *options.backend == module.name()) {
                module.track(name, parameters);
            }
        });
    registration += purchases_.listen(std::bind_front(&AnalyticsModule::logPurchase, &module));
    return registration;
}

void QVAnalytics::dispatchLocalHits() {
    tracker_->dispatchLocalHits();
}

std::optional<bool> QVAnalytics::isDryRunEnabled() {
    return tracker_->isDryRunEnabled();
}

void QVAnalytics::setDryRun(bool enabled) {
    tracker_->setDryRun(enabled);
}

void QVAnalytics::setLocalDispatchPeriod(Seconds period) {
    tracker_->setLocalDispatchPeriod(period.count());
}

void QVAnalytics::setAppOptOut(bool optOut) {
    tracker_->setAppOptOut(optOut);
}

void QVAnalytics::setSessionTimeout(double timeout) {
    tracker_->setSessionTimeout(timeout);
}

void QVAnalytics::setSampleRate(double rate) {
    // Keeps initCollectingHits from putting the saved rate back. The rate is also saved for the
    // next launch, where asRate ignores it if it lies outside 0 to 100.
    nativeRateSet_ = true;
    tracker_->setSampleRate(rate);
    require<QVSettings>().write(kNativeRateKey, rate);
}

std::string QVAnalytics::generateUniqueString() {
    const std::string deviceId =
        platform().simulator ? "<SIMULATOR>" : require<QVNativeInfo>().getDeviceId().value_or("");
    // Joins the device, the wall clock to nine decimals and a random number: a draw of 0.25 ends
    // the text in 2500000000000000. Without a device id the text begins with the hyphen.
    return fmt::format("{}-{:.9f}-{:.0f}", deviceId, wallTime().count(),
                       1e16 * require<Random>().uniform());
}

}  // namespace qv

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/analytics/AnalyticsModule.hpp"

namespace engine {
class AnalyticsTracker;
struct HttpResponse;
}  // namespace engine

namespace qv {

struct LogEventOptions {
    std::optional<std::string> backend;  ///< The one module that gets the event.
};

/// The one front for analytics. Hits go to the web-analytics tracker if this install was drawn to
/// send them, and wait until start-up has decided that. Events go to every module, always.
///
///     analytics().sendEventHit("Game Event", "Level Up", "Level 3");
///     analytics().logEvent("level_up", {{"level", 3}});
class QVAnalytics {
public:
    using OptionalText = std::optional<std::string>;

    struct HitDetails {
        OptionalText label;
        std::optional<double> value;
    };

    /// By category, then by action.
    using HitConfig = std::map<std::string, std::map<std::string, HitDetails>>;

    QVAnalytics();

    /// Starts the first session, asks for the sampling document and lets the waiting hits go.
    void initCollectingHits();

    // Hits
    void sendEventHit(const std::string& category, const std::string& action,
                      const OptionalText& label = {}, std::optional<double> value = {});
    void sendViewHit();
    void sendSocialHit(const std::string& network, const std::string& action,
                       const OptionalText& target = {});
    void sendTimingHit(const std::string& category, double value, const OptionalText& name = {},
                       const OptionalText& label = {});
    void sendMultipleHits(const HitConfig& hitConfig);

    /// Never sampled or queued.
    void sendPurchaseHit(const std::string& productId, double price,
                         const std::string& currencyCode);

    /// Goes to the error front, not to the tracker.
    static void sendErrorHit(const std::string& description, const std::string& traceback);

    /// An event hit labelled with the segment that holds the value: "<50", "50~100" or ">1000".
    void sendSegmentedValueHit(const std::string& category, const std::string& action,
                               const std::vector<double>& segments, double value);

    /// The multiples of a positive step, up to and including the maximum.
    static std::vector<double> buildSegments(double step, double maxValue);

    // Screens
    void setScreenName(const std::string& name);
    void pushScreenName(const std::string& name);

    /// Goes back to the screen beneath when the name is the top one; else only forgets the name.
    void popScreenName(const std::string& name);
    void setGameLevel(int level);
    void setGameLevel(int pack, int level);

    // Events, whose parameters are a flat record of numbers, texts and booleans
    void logEvent(const std::string& eventName, const Json& parameters = nullptr,
                  const LogEventOptions& options = {});
    void logPurchase(const std::string& productId, double price, const std::string& currencyCode,
                     const Json& extraParameters = nullptr);

    /// The module gets events for as long as the handles live.
    Connections addModule(AnalyticsModule& module);

    // The tracker's own switches
    void dispatchLocalHits();
    std::optional<bool> isDryRunEnabled();
    void setDryRun(bool enabled);
    void setLocalDispatchPeriod(Seconds period);
    void setAppOptOut(bool optOut);
    void setSessionTimeout(double timeout);

    /// In percent. It is remembered for the next launch.
    void setSampleRate(double rate);

    /// An id for a purchase request or an ad impression.
    static std::string generateUniqueString();

private:
    void startTracker();
    void sendSampled(Action hit);
    void setCollectingHits(bool collecting);
    void applySamplingDocument(const HttpResponse& response);
    void setSprigSampleRate(double rate);

    Ref<AnalyticsTracker> tracker_;
    std::optional<bool> collectingHits_;
    std::vector<Action> pendingRequests_;
    bool nativeRateSet_ = false;
    bool initialised_ = false;
    Connection samplingRequest_;

    Event<const std::string&, const Json&, const LogEventOptions&> events_;
    Event<const std::string&, double, const std::string&, const Json&> purchases_;
    Millis lastEventTime_;

    OptionalText currentScreen_;
    std::vector<std::string> screenStack_;
    Connections hooks_;
};

inline QVAnalytics& analytics() {
    return require<QVAnalytics>();
}

}  // namespace qv

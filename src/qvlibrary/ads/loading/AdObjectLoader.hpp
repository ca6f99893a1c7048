#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// The waterfall: it asks one network for an ad, starts the next when that fails or is slow, and
/// gives up on one that takes too long. Its attempts end with it.
class AdObjectLoader {
public:
    struct Params {
        AdType networkType = AdType::interstitial;
        std::optional<std::string> screen;  ///< An ad for any other screen does not end an attempt.
        Millis timeToTryNext{};             ///< For the networks that have no time of their own.
        Millis prepareTimeLimit{};
        std::function<void(AdNetworkModule&, AdAnswer)> prepareAdObject;
        std::function<void(const Ref<AdObject>&)> onLoaded;  ///< Each ad, before it is reported.
        bool logsAttempts = true;
    };

    using Report = std::function<void(bool success)>;

    explicit AdObjectLoader(Params params);
    AdObjectLoader(const AdObjectLoader&) = delete;
    AdObjectLoader& operator=(const AdObjectLoader&) = delete;

    void setTimeToTryNext(Millis time) { params_.timeToTryNext = time; }

    /// Runs down a list that is not empty. Attempts overlap, so there may be several reports: one
    /// for each success, and one for a failure after which no network was started.
    void prepareNetworks(const NetworkList& networks, Report report);

    /// Wraps a report so that only the first of a waterfall counts.
    static Report firstOnly(Report report);

private:
    struct Waterfall {
        std::deque<AdNetworkModule*> untried;
        Report report;
    };
    struct Attempt;

    bool startNext(const Ref<Waterfall>& waterfall);
    void tryNext(Attempt& attempt);
    void ask(const Ref<Attempt>& attempt);
    void finish(const Ref<Attempt>& attempt, const Ref<AdObject>& ad);

    Params params_;
    std::vector<Ref<Attempt>> openAttempts_;
};

}  // namespace qv

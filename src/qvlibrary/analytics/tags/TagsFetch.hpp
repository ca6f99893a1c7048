#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Timers.hpp"
#include "qvlibrary/analytics/tags/TagProvider.hpp"

namespace qv {

struct FetchResult {
    bool success = false;
    std::optional<Millis> downloadTime;  ///< Until the answer, or until the time-out.
    bool timedOut = false;
};

/// By the provider's name.
using FetchResults = std::map<std::string, FetchResult, std::less<>>;

struct FetchParams {
    /// Called once, and never during the call. A late answer still changes the results.
    std::function<void(const Ref<const FetchResults>& results)> onFinish;
    Millis fetchTimeout = 5000ms;
};

/// One download from every provider, which ends with the last answer or at the time-out.
class TagsFetch {
public:
    TagsFetch(const std::vector<TagProvider*>& providers, FetchParams params);

    bool finished() const { return !timeout_.active(); }

private:
    void finishIfAnswered();
    void timeOut();
    void finish();

    Ref<FetchResults> results_ = std::make_shared<FetchResults>();
    FetchParams params_;
    Millis start_;
    Timer timeout_;
    Lifetime lifetime_;
};

}  // namespace qv

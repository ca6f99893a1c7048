/*
 * Gives the ad tests a launch that records analytics and native calls, and hands the ads a
 * document directly through serve. The manual variant also swaps in networks that write what they
 * are asked into one shared log.
 */
#include "AdsTest.hpp"

#include "engine/base/Application.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "support/FakeNative.hpp"

namespace qv {

void AdsTest::onLaunch() {
    LibraryTest::onLaunch();
    require<support::AnalyticsLog>();
    require<support::FakeNative>();
    require<QVAdsConfig>().noAdsCredit = "noAds";
}

void AdsTest::serve(const std::string& document) {
    ads().receiveDocument({.status = 200, .text = document});
}

const int& AdsTest::count(const Signal<>& signal) {
    // The listener and the caller both hold a reference to this counter. A std::list keeps it in
    // place when later counters are added.
    int& posts = counts_.emplace_back();
    sharedBus().add(signal, [&posts] { ++posts; });
    return posts;
}

std::vector<Json> AdsTest::takeEvents(std::string_view name) {
    std::vector<Json> found;
    for (const auto& event : require<support::AnalyticsLog>().takeEvents()) {
        if (event.name == name) found.push_back(event.parameters);
    }
    return found;
}

void AdsTest::leaveFor(Seconds time) {
    require<Application>().send({SystemEvent::Type::suspend});
    skip(time);
    require<Application>().send({SystemEvent::Type::resume});
}

void ManualAdsTest::onLaunch() {
    AdsTest::onLaunch();
    Runtime::current().provide<NetworkLoader>([this] {
        // Each network gets a reference to the same log_, so the log also shows the order of calls
        // across networks.
        for (const char* name : {"adx", "chartboost", "vungle"}) {
            NetworkLoader::define(name,
                                  [this](auto&) { return std::make_shared<ManualNetwork>(log_); });
        }
    });
}

}  // namespace qv

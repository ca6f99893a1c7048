/*
 * Launches the library with a fixed set of tags, credits and products, and gives the tests short
 * ways to read balances, products, stored tables and logged events. The static helpers look their
 * service up at each call and keep no reference to it. The record of events belongs to the fixture
 * instead and grows with every question asked of it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/QVCreditsConfig.hpp"
#include "game/config/QVProductsConfig.hpp"
#include "game/config/QVTagsManagerConfig.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "support/AnalyticsLog.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

/// The library with the game's credits, catalogue and default tags, and a record of what analytics
/// is told.
class EconomyTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        require<support::FakeNative>();
        Runtime::current().provide<QVTagsManagerConfig>(game::tagsManagerConfig());
        Runtime::current().provide<QVTagsManager>(std::vector<TagProvider*>{});
        require<support::AnalyticsLog>();
        Runtime::current().provide<QVCreditsConfig>(game::creditsConfig());
        Runtime::current().provide<QVProductsConfig>(game::productsConfig());
    }

    static QVCredits& credits() { return require<QVCredits>(); }
    static double coins() { return credits().getCredits(game::kCreditSoftCurrency); }
    static QVProduct* product(const char* name) { return require<QVProducts>().getProduct(name); }

    static Json stored(const std::string& table) {
        // A table that cannot be read comes back as JSON null, so a test compares values without
        // unwrapping an optional.
        return require<QVTableToDisk>().read(table).value_or(nullptr);
    }

    static support::AnalyticsLog& analyticsLog() { return require<support::AnalyticsLog>(); }

    /// The parameters of each event of that name so far.
    std::vector<Json> logged(const std::string& name) {
        // Whatever the log hands over is filed under its own name, so events of other names are
        // kept for later questions.
        for (const auto& event : analyticsLog().takeEvents()) {
            events_[event.name].push_back(event.parameters);
        }
        // A name that never occurred yields an empty list, because the lookup creates one.
        return events_[name];
    }

private:
    std::map<std::string, std::vector<Json>> events_;
};

}  // namespace qv

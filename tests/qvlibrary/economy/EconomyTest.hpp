#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/QVCreditsConfig.hpp"
#include "game/config/QVProductsConfig.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

/// The library with the game's credits and catalogue, and a record of what analytics is told.
class EconomyTest : public support::LibraryTest {
protected:
    struct Logged {
        std::string name;
        Json params;
    };

    void onLaunch() override;

    static QVCredits& credits() { return require<QVCredits>(); }
    static double coins() { return credits().getCredits(game::kCreditSoftCurrency); }
    static QVProduct* product(const char* name) { return require<QVProducts>().getProduct(name); }

    static Json stored(const std::string& table) {
        return require<QVTableToDisk>().read(table).value_or(nullptr);
    }

    /// The parameters of each logged event of that name.
    std::vector<Json> logged(const std::string& name) const {
        std::vector<Json> found;
        for (const Logged& event : events) {
            if (event.name == name) found.push_back(event.params);
        }
        return found;
    }

    std::vector<Logged> events;
    std::vector<std::string> hits;  ///< As "category/action/label".
};

}  // namespace qv

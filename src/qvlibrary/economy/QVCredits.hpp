#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

using Balances = std::map<std::string, double, std::less<>>;

struct QVCreditsConfig {
    /// The balances of a new player. Asked for once, when the credits load, so it may read tags.
    std::function<Balances()> initialCredits;

    /// Whether a saved balance is one that the game can have written. One that is not is damage,
    /// as one that is no number is. Without it every finite balance is read.
    std::function<bool(std::string_view name, double balance)> holdsSaved;
};

struct CreditChange {
    std::string name;
    double previousValue = 0;
    double newValue = 0;
    bool saved = true;
};

/// Posted as `kCreditsChanged / name`; a listener on the signal itself hears every credit.
inline const Signal<CreditChange> kCreditsChanged{"QVCredits", "creditsChanged"};

/// Every named balance of the game. Balances have no bounds, and an unknown credit reads 0. A
/// change made with `notSave` stays in memory until the next save.
class QVCredits {
public:
    QVCredits();

    double getCredits(std::string_view name) const;

    /// Every balance, by name.
    const Balances& getAllCredits() const { return balances_; }

    /// Announces the change, even to the same value, but tells analytics nothing.
    void setCredits(const std::string& name, double quantity, bool notSave = false);

    /// Gives the new balance.
    double addCredits(const std::string& name, double quantity = 1, bool notSave = false);

    /// Gives the new balance. There is no floor.
    double removeCredits(const std::string& name, double quantity = 1, bool notSave = false) {
        return addCredits(name, -quantity, notSave);
    }

    /// Forgets a credit without a signal.
    void deleteCredits(const std::string& name, bool notSave = false);

    void saveCredits() const;

    void enableLogCreditsChanged() { logging_ = true; }
    void disableLogCreditsChanged() { logging_ = false; }

    /// Lets the next change of one credit, or of each, through the log throttle.
    void forceNextLogCreditsChanged(const std::string& name);
    void forceNextLogCreditsChanged();

private:
    void init();
    void logChange(const std::string& name, double previous, double quantity);

    Balances balances_;
    bool logging_ = true;
    std::map<std::string, Millis> lastLogged_;
    Connections connections_;
};

}  // namespace qv

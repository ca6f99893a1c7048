#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/config/Prelude.hpp"

namespace qv {
class QVTrialsManager;
struct QVProduct;
}  // namespace qv

namespace game {

class Case;

/// Hands over what the shop cannot grant as credits: energy, shakes, gadgets and bundles. It lasts
/// the whole run, because the store may answer long after the popup that asked has closed.
///
/// Goods go to the client they were ordered for; when that one has left, to the current client; and
/// when there is none, they are kept, also between runs, for the next that the player chooses.
class Deliveries {
public:
    Deliveries();

private:
    void didBuy(const QVProduct& product);
    Ref<Case> takeRecipient(const std::string& product);
    void deliverKept();

    std::map<std::string, std::weak_ptr<Case>> orderedFor_;
    Connections connections_;
};

/// The points of an energy product; 0 for any other.
double energyValueOf(const std::string& product);

/// Adds energy beyond any maximum, and tells the energy bar when it is the current client's.
void giveEnergy(QVTrialsManager& energy, double amount, bool isCurrentClient = true);

}  // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "game/config/Prelude.hpp"
#include "game/model/MinigameType.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace game {

class Case;

/// The gadgets of one type, or of all three, sold together for real money.
struct Bundle {
    const char* header;
    const char* name;
    const char* product;
    const char* promotionalProduct = nullptr;  ///< Sold in its place while the offer runs.
    std::vector<MinigameType> types;
    const Signal<>& signal;  ///< Posted once its gadgets have been given.
};

/// Cardio, muscle, fat loss, and the super bundle.
const std::vector<Bundle>& BundlesData();

const Bundle& bundleOfType(MinigameType type);
const Bundle& superBundle();

/// Null when the product is no bundle.
const Bundle* bundleByProduct(std::string_view product);

/// Gives its gadgets to one client, and makes the first of each of its types free for all others.
void giveBundle(const Bundle& bundle, Case& client);

/// Gives the gadgets that earlier bundles have made free.
void giveFreeGadgets(Case& client);

}  // namespace game

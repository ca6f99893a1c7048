#pragma once

/// Sends the player to the store for a rating, and tells the interactions what the player answered.
namespace qv::QVRate {

/// Always true in a debug build.
bool canRate();

/// Opens the store's page, and says whether it could.
bool rate();

/// As `rate`, and a page that opened counts as an accepted request.
bool rateAndNotify();

void notifyAcceptRate();
void notifyRefuseRate();
void notifyDelayRate();
void notifyDisplayRateContent();

}  // namespace qv::QVRate

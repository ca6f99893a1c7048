#pragma once

#include "qvlibrary/core/Signal.hpp"

/// What the star vote tells the bus, the interactions and analytics.
namespace qv::QVContentScreeningLib {

inline const Signal<> kStart{"QVContents", "QVScreening", "start"};
inline const Signal<> kStop{"QVContents", "QVScreening", "stop"};

void onStart();
void onStop();
/// Any vote counts as an accepted request.
void rateButtonEvent(int amountStars);
void laterButtonEvent();

}  // namespace qv::QVContentScreeningLib

/// The same for the rating popup.
namespace qv::QVContentRatingLib {

inline const Signal<> kStart{"QVContents", "QVRating", "start"};
inline const Signal<> kStop{"QVContents", "QVRating", "stop"};

void onStart();
void onStop();
/// Also opens the store's page.
void rateButtonEvent();
void laterButtonEvent();
void neverButtonEvent();

}  // namespace qv::QVContentRatingLib

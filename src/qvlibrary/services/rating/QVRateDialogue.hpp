#pragma once

#include "qvlibrary/analytics/feedback/QVMailDialogue.hpp"
#include "qvlibrary/services/feedback/QVContentRating.hpp"

namespace qv {

/// Opens the rating popup where the game can be rated, and otherwise says that it cannot.
class QVRateDialogue {
public:
    using ErrorAlert = QVMailDialogue::ErrorAlert;

    struct Config {
        QVContentStack* contentStack = nullptr;  ///< The dialogue's own when there is none.
        QVContentRating::Params popup;
        std::optional<ErrorAlert> errorAlert;
    };

    /// Whether the game can be rated.
    bool show(const Config& config);

private:
    QVContentStack& ownStack();

    Ref<QVContentStack> contentStack_;
};

}  // namespace qv

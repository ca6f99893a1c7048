#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What every interaction remembers, across launches and updates. It is saved on suspend and exit.
class QVInteractionUsageData {
public:
    QVInteractionUsageData();

    /// One interaction's record, made when it has none. It stays in place for the whole run.
    Json& dataOf(const std::string& interactionId);

private:
    Json table_;
    Connections listeners_;
};

}  // namespace qv

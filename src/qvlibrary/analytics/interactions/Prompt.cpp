/*
 * Looks up a `Prompt` by its module path and calls it at once, or sends an error message when the
 * lookup gives nothing.
 */
#include "qvlibrary/analytics/interactions/Prompt.hpp"

#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace qv {

void openPrompt(const std::string& path, const PromptParams& params) {
    if (const auto prompt = require<QVRequire>().load<Prompt>(path)) {
        (*prompt)(params);
    } else {
        QVErrorAnalytics::sendErrorMessage("QVInteraction: no prompt at '" + path + "'");
    }
}

}  // namespace qv

#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

class QVContentStack;

struct PromptParams {
    QVContentStack* contentStack = nullptr;  ///< Where a screen is pushed and started.
    Json values;                             ///< From a configuration or a tag, so unchecked.
};

/// Opens a screen or a dialog that a configuration names by its module path. Start-up defines each
/// with the resolver:
///
///     resolver.defineValue<Prompt>(configQV().libPath + kRateDialoguePath, showRateDialogue);
using Prompt = std::function<void(const PromptParams& params)>;

// The library's own prompts, under `libPath`
inline constexpr char kFeedbackContentPath[] = "QVContents.QVContentFeedback.QVContentFeedback";
inline constexpr char kRateDialoguePath[] = "QVRateDialogue";

/// A path that names no prompt is reported, and opens nothing.
void openPrompt(const std::string& path, const PromptParams& params);

}  // namespace qv

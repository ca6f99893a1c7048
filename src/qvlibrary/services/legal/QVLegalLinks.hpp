#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/core/Signal.hpp"

/// Underlined links to the privacy policy and the terms of service, which open over the whole
/// screen.
///
///     put(QVLegalLinks::newPrivacyPolicyAndTermsOfService({.style = {"trimtide", 11, White}}), x,
///     y);
namespace qv::QVLegalLinks {

inline const Signal<> kWebviewOpen{"QVLegalLinks", "webview", "open"};
inline const Signal<> kWebviewClose{"QVLegalLinks", "webview", "close"};

struct ExternalLink {
    std::string font;  ///< The system font when there is none.
    double size = 12;
    Color color = Color::grey(0);
    std::optional<double> lineYOffset;  ///< From the text's centre; its lower edge when absent.
    double lineStrokeWidth = 1.5;
};

enum class AlignPolicy { left, center, right };

struct Params {
    ExternalLink style;
    SoundRef buttonSound;
    bool breakLine = false;  ///< The privacy policy has a line of its own, above the rest.
    AlignPolicy alignPolicy = AlignPolicy::left;  ///< Of that line.
};

/// Each address names the application and the current locale.
std::string getTermsOfServiceUrl();
std::string getPrivacyPolicyUrl();

Ref<Group> newTermsOfService(const Params& params = {});
Ref<Group> newPrivacyPolicy(const Params& params = {});

/// Both links and the word that joins them, anchored as a whole.
Ref<Group> newPrivacyPolicyAndTermsOfService(const Params& params = {});

}  // namespace qv::QVLegalLinks

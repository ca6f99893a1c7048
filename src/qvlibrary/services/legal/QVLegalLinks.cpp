#include "qvlibrary/services/legal/QVLegalLinks.hpp"

#include <cctype>

#include <fmt/format.h>

#include "engine/base/AppSettings.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/webview/QVContentWebview.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv::QVLegalLinks {
namespace {

constexpr double kTouchMargin = 5;

struct Link {
    std::string label;
    std::string url;
    std::string analyticsEvent;
};

/// Stricter than `urlEscape`: the server expects dots and hyphens escaped too.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = byte < 0x80 && (std::isalnum(byte) || character == '_');
        result += plain ? std::string(1, character) : fmt::format("%{:02x}", byte);
    }
    return result;
}

std::string pageUrl(std::string_view hostSetting) {
    return fmt::format("{}/?app={}&locale={}", require<AppSettings>().text(hostSetting),
                       escaped(buildSettings().bundleId), i18n().getLocale());
}

void openPage(const Link& link) {
    const auto close = [](QVContentWebview& page) {
        sharedBus().notify(kWebviewClose);
        page.removeSelf();
    };
    const QVContentWebview::Config config{.link = link.url, .title = link.label, .onClose = close};
    make<QVContentWebview>(config)->gameObject_start();
    sharedBus().notify(kWebviewOpen);
}

Ref<TextObject> newLabel(std::string label, const ExternalLink& style) {
    return newText(
        {.style = TextStyle{style.font, style.size, style.color}, .label = std::move(label)});
}

/// The room that a text takes in a line. Its box can be narrower: a bitmap font's has no room for a
/// blank at the end.
double roomFor(const std::string& text, const ExternalLink& style) {
    const auto ruler = newLabel(text + ".", style);
    const double withText = ruler->width();
    ruler->setText(".");
    ruler->removeSelf();
    return withText - ruler->width();
}

Ref<Group> newLink(const Link& link, const Params& params) {
    auto group = make<Group>();
    const Size size = group->put(newLabel(link.label, params.style))->size();

    const auto area = group->add<Rect>(0, 0, size.width, size.height + kTouchMargin);
    area->setVisible(false);
    area->setHitTestable(true);
    area->touch.add([link, sound = params.buttonSound](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) {
            if (sound) require<QVAudio>().playSound(sound);
            analytics().logEvent(link.analyticsEvent);
            openPage(link);
        }
        return true;
    });

    const double lineY = params.style.lineYOffset.value_or(size.height / 2);
    const auto underline = group->add<Line>(-size.width / 2, lineY, size.width / 2, lineY);
    underline->setStrokeWidth(params.style.lineStrokeWidth);
    underline->setStrokeColor(params.style.color);
    return group;
}

}  // namespace

std::string getTermsOfServiceUrl() {
    return pageUrl("hosts.terms");
}

std::string getPrivacyPolicyUrl() {
    return pageUrl("hosts.privacy");
}

Ref<Group> newTermsOfService(const Params& params) {
    return newLink(
        {i18n().t("QVLegalLinks Terms of Service"), getTermsOfServiceUrl(), "qv_opened_tos"},
        params);
}

Ref<Group> newPrivacyPolicy(const Params& params) {
    return newLink({i18n().t("QVLegalLinks Privacy Policy"), getPrivacyPolicyUrl(), "qv_opened_pp"},
                   params);
}

Ref<Group> newPrivacyPolicyAndTermsOfService(const Params& params) {
    auto line = make<Group>();
    line->setAnchorChildren(true);
    const auto policy = line->put(newPrivacyPolicy(params));
    const auto word = line->put(newLabel(" " + i18n().t("QVLegalLinks and") + " ", params.style));
    const auto terms = line->put(newTermsOfService(params));

    const double wordWidth = roomFor(word->text(), params.style);
    word->setX((word->width() - wordWidth) / 2);
    terms->setX((wordWidth + terms->width()) / 2);
    if (!params.breakLine) {
        policy->setX(-(wordWidth + policy->width()) / 2);
        return line;
    }
    policy->setY(-word->height());
    if (params.alignPolicy == AlignPolicy::left) {
        policy->setX((policy->width() - wordWidth) / 2);
    } else if (params.alignPolicy == AlignPolicy::right) {
        policy->setX(terms->x() + (terms->width() - policy->width()) / 2);
    }
    return line;
}

}  // namespace qv::QVLegalLinks

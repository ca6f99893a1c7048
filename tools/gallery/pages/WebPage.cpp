/*
 * Shows the privacy policy in a web view, which is configured, added to the page and then started.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/webview/QVContentWebview.hpp"
#include "qvlibrary/services/legal/QVLegalLinks.hpp"

namespace gallery {

void showWebPage(Page& page) {
    // The content arrives as an argument, so closing can remove it without the lambda capturing
    // anything.
    const auto remove = [](QVContentWebview& content) { content.removeSelf(); };
    page.add<QVContentWebview>(QVContentWebview::Config{.link = QVLegalLinks::getPrivacyPolicyUrl(),
                                                        .title = "Privacy Policy",
                                                        .onClose = remove})
        ->gameObject_start();
    page.settleTime = 500ms;
}

}  // namespace gallery

#include "gallery/Page.hpp"
#include "qvlibrary/contents/webview/QVContentWebview.hpp"

namespace gallery {

void showWebPage(Page& page) {
    const auto remove = [](QVContentWebview& content) { content.removeSelf(); };
    page
        .add<QVContentWebview>(QVContentWebview::Config{
            .link = "about:blank", .title = "Privacy Policy", .onClose = remove})
        ->gameObject_start();
}

}  // namespace gallery

#pragma once

#include <type_traits>
#include <vector>

#include "qvlibrary/contents/LoadingConfig.hpp"
#include "qvlibrary/contents/QVContent.hpp"
#include "qvlibrary/contents/Route.hpp"

namespace qv {

/// Holds screens and popups in drawing order, and builds, starts, stops and removes them. Whatever
/// is inserted into the stack as a group, such as a touch lock, lies above every content.
///
/// An index is a place: 1 is the bottom, -1 the top, -2 the one beneath it, and 0 the free place
/// above the top. Pausing the stack does not reach its contents; stopping it pops them all.
class QVContentStack : public Group, public QVGameObject {
public:
    struct Config {
        GameObjectCallbacks callbacks;
        GameObjectSignals notifications;

        // Of the unseen rectangle that gives the stack its bounds; the screen, with a margin.
        std::optional<double> width;
        std::optional<double> height;
        std::optional<double> anchorX;
        std::optional<double> anchorY;
    };

    QVContentStack();
    explicit QVContentStack(Config config);

    int getAmountContents() const { return stack_->numChildren(); }
    bool isEmpty() const { return getAmountContents() < 1; }
    std::optional<int> getIndexOfContent(const QVContent& content) const;
    std::optional<std::string> getPathOfContent(const QVContent& content) const;

    /// The last piece of each content's path, bottom first; empty for a content without a path.
    std::vector<std::string> moduleNames() const;

    /// Null where there is none. Here 0 names the top too.
    Ref<QVContent> peekContent(int index = 0) const;

    // A configuration is a route, `route.with({...})` or `contentOf<Content>(...)`.
    Ref<QVContent> pushContentAtIndex(int index, const ContentConfig& config);
    Ref<QVContent> pushContent(const ContentConfig& config);
    Ref<QVContent> pushContentAndStart(const ContentConfig& config);

    template <class Params>
    Ref<QVContent> pushContentAndStart(const Route<Params>& route,
                                       std::type_identity_t<Params> params) {
        return pushContentAndStart(route.with(std::move(params)));
    }

    /// Directly beneath the old content; builds nothing and gives null when that is not here.
    Ref<QVContent> pushUnderContent(const QVContent& oldContent, const ContentConfig& config);
    Ref<QVContent> pushUnderContentAndStart(const QVContent& oldContent,
                                            const ContentConfig& config);

    /// Shows the loading content first; the simulator only waits for the next step.
    void pushContentAndStartWithConfigurableLoading(LoadingConfig loading, ContentConfig config);
    void pushContentAndStartWithLoading(ContentConfig config);

    /// It stays in its place.
    void stopContent(QVContent& content) { content.gameObject_stop(); }

    /// Stops and removes the content, and with it the marked ones that this leaves on top. Throws
    /// when the place holds none, unless the stack is empty.
    Ref<QVContent> popContentAtIndex(int index);
    Ref<QVContent> popContent() { return popContentAtIndex(-1); }
    void popAllContents();

    /// Marks a content, to be popped by the first pop that leaves it on top.
    void setWillPopContent(QVContent& content) { content.willAutoPop_ = true; }

    /// How every content closes: it is popped if it is on top, and else stopped and marked.
    Ref<QVContent> popOrStopContent(QVContent& content);

private:
    void onStop() override;

    int resolveIndex(int index) const;
    Ref<QVContent> contentAt(int place) const;

    Ref<Group> stack_;
};

/// A new stack on top of the display, started.
Ref<QVContentStack> newStartedContentStack();

}  // namespace qv

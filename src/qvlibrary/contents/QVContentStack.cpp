/*
 * Keeps the contents as children of an inner group, whose order gives their places. A push builds
 * a content and inserts it, and the variants that start it do so only then, when it can already
 * find itself on the stack. A pop stops the content, removes it, and goes on while a marked one
 * comes to the top. A content that closes beneath others is only stopped and marked, and leaves
 * with a later pop.
 */
#include "qvlibrary/contents/QVContentStack.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/contents/QVDefaultContent.hpp"
#include "qvlibrary/contents/loading/QVContentLoading.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/ModulePath.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {
namespace {

Ref<Rect> newFiller(const QVContentStack::Config& config) {
    constexpr double kMargin = QVTouchLocker::kContentMargin;
    const double width = config.width.value_or(screenWidth() + 2 * kMargin);
    const double height = config.height.value_or(screenHeight() + 2 * kMargin);
    auto filler = make<Rect>(0, 0, width, height);
    // The rectangle is put at 0, 0, so this anchor brings its left edge to screenLeft - kMargin,
    // and the top likewise. With a left edge of -20, a margin of 50 and a width of 400, the anchor
    // is 70 / 400 = 0.175 and the edge lies at -70.
    filler->setAnchor(config.anchorX.value_or((kMargin - screenLeft()) / width),
                      config.anchorY.value_or((kMargin - screenTop()) / height));
    filler->setVisible(false);
    return filler;
}

Ref<QVContent> started(Ref<QVContent> content) {
    if (content) content->gameObject_start();
    return content;
}

}  // namespace

QVContentStack::QVContentStack() : QVContentStack(Config{}) {}

QVContentStack::QVContentStack(Config config)
    : QVGameObject(std::move(config.callbacks), std::move(config.notifications)) {
    // Goes in before the group of contents, and so lies beneath them.
    insert(newFiller(config));
    stack_ = add<Group>();
}

std::optional<int> QVContentStack::getIndexOfContent(const QVContent& content) const {
    const auto index = stack_->indexOf(content);
    return index ? std::optional(*index + 1) : std::nullopt;
}

std::optional<std::string> QVContentStack::getPathOfContent(const QVContent& content) const {
    return content.path_;
}

std::vector<std::string> QVContentStack::moduleNames() const {
    std::vector<std::string> names;
    for (int place = 1; place <= getAmountContents(); ++place) {
        names.push_back(ModulePath::parse(contentAt(place)->path_.value_or("")).name);
    }
    return names;
}

Ref<QVContent> QVContentStack::peekContent(int index) const {
    // Without the change to -1, 0 would resolve to the free place above the top and give null.
    return contentAt(resolveIndex(index == 0 ? -1 : index));
}

Ref<QVContent> QVContentStack::pushContentAtIndex(int index, const ContentConfig& config) {
    const int place = resolveIndex(index);
    Ref<QVContent> content = config.build ? config.build(*this) : nullptr;
    if (content) {
        content->path_ = config.path;
    } else {
        content = make<QVDefaultContent>(*this);
        content->path_ = QVDefaultContent::kPath;
    }
    // The group counts from 0 and places from 1. Places out of range end at the nearest end: with
    // three contents, 9 inserts on top and -8, which resolves to -4, at the bottom.
    stack_->insert(std::clamp(place - 1, 0, getAmountContents()), *content);
    return content;
}

Ref<QVContent> QVContentStack::pushContent(const ContentConfig& config) {
    return pushContentAtIndex(0, config);
}

Ref<QVContent> QVContentStack::pushContentAndStart(const ContentConfig& config) {
    return started(pushContent(config));
}

Ref<QVContent> QVContentStack::pushUnderContent(const QVContent& oldContent,
                                                const ContentConfig& config) {
    const auto index = getIndexOfContent(oldContent);
    // The new content takes the place of the old one, which moves up by one.
    return index ? pushContentAtIndex(*index, config) : nullptr;
}

Ref<QVContent> QVContentStack::pushUnderContentAndStart(const QVContent& oldContent,
                                                        const ContentConfig& config) {
    return started(pushUnderContent(oldContent, config));
}

void QVContentStack::pushContentAndStartWithConfigurableLoading(LoadingConfig loading,
                                                                ContentConfig config) {
    // The loading content calls this after its own finish, so the caller's callback runs first and
    // the new content is pushed after it. The configuration is captured by value because the push
    // happens after this method has returned.
    loading.callback = lifetime().guard([this, callback = loading.callback, config] {
        callIfSet(callback);
        pushContentAndStart(config);
    });
    if (platform().simulator) {
        startTimer(0ms, std::move(loading.callback));
    } else {
        pushContentAndStart(QVContentLoading::with(std::move(loading)));
    }
}

void QVContentStack::pushContentAndStartWithLoading(ContentConfig config) {
    pushContentAndStartWithConfigurableLoading({}, std::move(config));
}

Ref<QVContent> QVContentStack::popContentAtIndex(int index) {
    if (isEmpty()) {
        printText("WARNING : QVContentStack : attempting to popContent on an empty contentStack .");
        return nullptr;
    }
    const int place = resolveIndex(index);
    auto content = contentAt(place);
    ensure(content,
           "WARNING : QVContentStack : popContentAtIndex : there is no content at index {} .",
           place);

    stopContent(*content);
    // Its stop may have cancelled a closing tween, whose hook has popped it by now.
    if (!getIndexOfContent(*content)) return content;
    content->removeSelf();
    // With A, a marked B and C on top, popping C finds B marked and pops it too; A is not marked
    // and stays.
    if (const auto top = peekContent(); top && top->willAutoPop_) popContent();
    return content;
}

void QVContentStack::popAllContents() {
    // The count is read afresh each time, since one pop can remove several contents.
    while (!isEmpty()) {
        popContent();
    }
}

Ref<QVContent> QVContentStack::popOrStopContent(QVContent& content) {
    auto closing = refTo(content);
    if (closing == peekContent()) return popContent();
    // Marked before the stop, so that a pop set off by the stop itself already finds the mark.
    setWillPopContent(content);
    stopContent(content);
    return closing;
}

void QVContentStack::onStop() {
    QVGameObject::onStop();
    popAllContents();
}

int QVContentStack::resolveIndex(int index) const {
    // With three contents, -1 gives 3, -2 gives 2 and 0 gives 4. A positive index passes
    // unchanged, even beyond the top, so callers check or clamp the result.
    return index < 1 ? index + getAmountContents() + 1 : index;
}

Ref<QVContent> QVContentStack::contentAt(int place) const {
    if (place < 1 || place > getAmountContents()) return nullptr;
    // The cast holds because pushContentAtIndex, which inserts nothing but contents, is the one
    // place that fills this group.
    return std::static_pointer_cast<QVContent>(stack_->child(place - 1));
}

Ref<QVContentStack> newStartedContentStack() {
    auto stack = make<QVContentStack>();
    stack->gameObject_start();
    return stack;
}

}  // namespace qv

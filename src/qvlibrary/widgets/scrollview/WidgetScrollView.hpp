#pragma once

#include "engine/display/Container.hpp"
#include "engine/time/Timers.hpp"
#include "qvlibrary/widgets/Widget.hpp"
#include "qvlibrary/widgets/scrollview/MomentumScrolling.hpp"

namespace qv {

/// Where `scrollToPosition` takes the content. An absent axis stays as it is.
struct ScrollTarget {
    std::optional<double> x;
    std::optional<double> y;
    Millis time = 400ms;
    Action onComplete;
};

/// A clipped window onto content that is dragged, glides on and springs back from its ends. The
/// content's origin starts on the window's top left corner. It swallows every touch, and refuses to
/// be scaled.
class WidgetScrollView : public Container, public Widget {
public:
    enum class Edge { top, bottom, left, right };

    explicit WidgetScrollView(ScrollViewOptions options = {});

    /// These put an object into the content. The scrollable area grows to hold it in the next step,
    /// and a view with a scroll bar then returns to its start.
    void insert(const Ref<DisplayObject>& object) { insert(holder_->numChildren(), object); }
    void insert(int index, const Ref<DisplayObject>& object);

    template <class T>
    Ref<T> put(Ref<T> object) {
        insert(object);
        return object;
    }

    template <class T>
    Ref<T> put(Ref<T> object, double x, double y) {
        if (object) object->setPosition(x, y);
        return put(std::move(object));
    }

    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return put(make<T>(std::forward<Args>(args)...));
    }

    /// The base directory that it was given.
    Directory baseDir() const { return options_.baseDir; }

    /// The group that moves.
    Group& getView() { return *view_; }
    Vec2 getContentPosition() const { return view_->position(); }

    /// Null while there is nothing to scroll to.
    const Ref<ScrollBar>& scrollBar() const { return momentum_.scrollBar; }

    /// The view keeps these tweens running; a touch does not stop them.
    Ref<Tween> scrollToPosition(ScrollTarget target);
    Ref<Tween> scrollTo(Edge position = Edge::top, Millis time = 400ms, Action onComplete = {});

    /// Takes over a touch that an object in the content has been holding.
    void takeFocus(const TouchEvent& event);
    void loseFocus() override;

    /// Each holds from the next step.
    void setScrollWidth(double width);
    void setScrollHeight(double height);

    /// Also turns vertical scrolling off or on.
    void setIsLocked(bool isLocked);

    /// Only prints that scaling is not supported.
    void scale(double x = 1, double y = 1) const;

protected:
    void onFinalize() override;

private:
    /// What has been asked for in this step, and is done in the next.
    struct Changes {
        bool measureContent = false;
        std::optional<double> scrollWidth;
        std::optional<double> scrollHeight;
        bool makeScrollBar = false;
    };

    Changes& changesToCome();
    void apply(const Changes& changes);
    void rebuildScrollBar();

    void onTouch(TouchEvent event);
    void onFrame(Millis now);
    Ref<Tween> startScroll(ScrollTarget target);

    ScrollViewOptions options_;
    Ref<Group> view_;
    Ref<Group> holder_;
    Ref<Group> fixedGroup_;
    MomentumScrolling momentum_;
    std::optional<Millis> touchDown_;  ///< Present while a touch that has had its start goes on.
    std::vector<Ref<Tween>> scrolls_;
    Changes changes_;
    Timer changeTimer_;
    Connections listeners_;
};

namespace widget {

inline Ref<WidgetScrollView> newScrollView(ScrollViewOptions options = {}) {
    return make<WidgetScrollView>(std::move(options));
}

}  // namespace widget
}  // namespace qv

#pragma once

#include <map>

#include "engine/display/Group.hpp"

namespace engine {

/// The root of the display tree. It keeps the touch focus, and releases what has been removed at
/// the end of each step.
class Stage : public Group {
public:
    Stage();
    ~Stage() override;

    /// A second root, for the host's dialogs and views: drawn above the stage and touched first.
    Group& overlay() { return overlay_; }
    const Group& overlay() const { return overlay_; }

    /// Sends every finger's events to the object, until the last finger has lifted.
    void setFocus(DisplayObject& object);

    /// Sends one finger's events to the object, until that finger has lifted.
    void setFocus(DisplayObject& object, int touchId);

    /// Gives up the focus for all fingers together; a single finger's stays.
    void releaseFocus();

    void releaseFocus(int touchId);

    /// Gives up every focus there is, of all fingers together and of each.
    void releaseEveryFocus();

    /// Gives up every focus that the object has.
    void releaseFocus(const DisplayObject& object);

    /// The live object that gets this finger's events, if any.
    Ref<DisplayObject> focus(int touchId) const;

    /// Lets go of everything without running any callback: for the host, before it shuts down.
    void clear();

private:
    friend class DisplayObject;
    friend class Group;

    class Overlay : public Group {
    public:
        Overlay() : Group(Root{}) {}
    };

    void releaseLater(Ref<DisplayObject> object) { removed_.push_back(std::move(object)); }
    void releaseRemoved();
    void forget(const DisplayObject& object);
    static void dropListeners(DisplayObject& object);

    Overlay overlay_;
    std::vector<Ref<DisplayObject>> removed_;
    std::weak_ptr<DisplayObject> globalFocus_;
    std::map<int, std::weak_ptr<DisplayObject>> fingerFocus_;
    Connection release_;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A screen of a game that does not use the content stack. It is registered under its name with
/// `define<Scene, MyScene>` of the resolver.
class Scene {
public:
    virtual ~Scene() = default;

    /// Fills a new view, each time the scene is about to be shown.
    virtual void createScene(Group& view, const Json& params) = 0;

    virtual void enterScene(const Json& /*params*/) {}

    /// Its view is removed afterwards.
    virtual void exitScene() {}
};

/// Shows one scene at a time, and at most one overlay scene above it. A name under which no scene
/// is registered throws, and changes nothing.
class SceneManager {
public:
    /// Hides the overlay too.
    void gotoScene(const std::string& name, const Json& params = Json::object());

    /// Loads the scene's module in advance, without building its view.
    void loadScene(const std::string& name);

    /// Replaces the overlay that shows.
    void showOverlay(const std::string& name, const Json& params = Json::object());
    void hideOverlay() { leave(overlay_); }

    bool hasOverlay() const { return overlay_.has_value(); }

private:
    struct Shown {
        Ref<Scene> scene;
        Ref<Group> view;
    };

    static void enter(std::optional<Shown>& place, Ref<Scene> scene, const Json& params);
    static void leave(std::optional<Shown>& place);

    std::optional<Shown> current_;
    std::optional<Shown> overlay_;
};

}  // namespace qv

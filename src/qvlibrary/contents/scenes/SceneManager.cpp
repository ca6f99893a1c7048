/*
 * Moves scenes in and out of two places, the current one and the overlay, through the same enter
 * and leave. Scenes are looked up by name before anything is hidden, so an unknown name throws
 * with the screen untouched.
 */
#include "qvlibrary/contents/scenes/SceneManager.hpp"

#include "qvlibrary/core/QVRequire.hpp"

namespace qv {
namespace {

Ref<Scene> sceneNamed(const std::string& name) {
    auto scene = require<QVRequire>().load<Scene>(name);
    if (!scene) throw ModuleNotFound(name);
    return scene;
}

}  // namespace

void SceneManager::gotoScene(const std::string& name, const Json& params) {
    auto scene = sceneNamed(name);
    hideOverlay();
    leave(current_);
    enter(current_, std::move(scene), params);
}

void SceneManager::loadScene(const std::string& name) {
    sceneNamed(name);
}

void SceneManager::showOverlay(const std::string& name, const Json& params) {
    auto scene = sceneNamed(name);
    hideOverlay();
    enter(overlay_, std::move(scene), params);
}

void SceneManager::enter(std::optional<Shown>& place, Ref<Scene> scene, const Json& params) {
    const auto view = make<Group>();
    place = Shown{scene, view};
    scene->createScene(*view, params);
    // While creating its view a scene may already have moved on to another, which removes this
    // view; it is then not entered.
    if (view->isLive()) scene->enterScene(params);
}

void SceneManager::leave(std::optional<Shown>& place) {
    // The place is emptied first, so a call made from exitScene does not leave the same scene
    // twice.
    const auto shown = std::exchange(place, std::nullopt);
    if (!shown) return;
    shown->scene->exitScene();
    shown->view->removeSelf();
}

}  // namespace qv

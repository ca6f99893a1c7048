#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {

/// What a model and a controller see of their scroll pages.
class ScrollPagesBase : public Group, public QVGameObject {
public:
    /// The group that moves, and holds the pages that exist.
    Group& content() const { return *content_; }

protected:
    ScrollPagesBase(const std::function<Ref<Group>()>& contentBuilder, GameObjectSignals signals)
        : QVGameObject(std::move(signals)),
          content_(put(contentBuilder ? contentBuilder() : make<Group>())) {}

    void onFinalize() override { gameObject_stop(); }

private:
    Ref<Group> content_;
};

/// A scrolling container for any number of pages, of which only those near the window exist. The
/// model lays them out, builds and removes them; the controller moves them. It clips nothing, and
/// does nothing until it is started.
///
///     using List = ScrollPages<LineMosaic, LineMosaicScroll>;
///     const auto list = add<List>(List::Config{
///         .modelConfig = {.maxLimitedSize = 300, .maxScrollableSize = 400},
///         .controllerConfig = {.scrollSize = 400}});
///     list->model().insertBuilder(builder);
///     gameObject_insert(*list);
template <class Model, class Controller>
class ScrollPages : public ScrollPagesBase {
public:
    struct Config {
        std::function<Ref<Group>()> contentBuilder;  ///< A plain group when absent.
        typename Model::Config modelConfig;
        typename Controller::Config controllerConfig;
        GameObjectSignals gameObjectNotifications;
    };

    explicit ScrollPages(const Config& config)
        : ScrollPagesBase(config.contentBuilder, config.gameObjectNotifications),
          model_(*this, config.modelConfig),
          controller_(*this, model_, config.controllerConfig) {
        if constexpr (std::derived_from<Controller, QVGameObject>) gameObject_insert(controller_);
    }

    Model& model() { return model_; }
    Controller& controller() { return controller_; }

private:
    Model model_;
    Controller controller_;
};

}  // namespace qv

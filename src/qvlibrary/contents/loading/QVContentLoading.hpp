#pragma once

#include "qvlibrary/contents/LoadingConfig.hpp"
#include "qvlibrary/contents/QVContent.hpp"
#include "qvlibrary/contents/Route.hpp"
#include "qvlibrary/core/tasks/Task.hpp"

namespace qv {

/// The launch image with a looping indicator, and nothing that can be touched.
class QVContentLoading : public QVContent {
public:
    /// What pushes it.
    static ContentConfig with(LoadingConfig config);

    QVContentLoading(QVContentStack& stack, LoadingConfig config);

    /// Builds the extra content and the indicator, once.
    void loadExtraContent();

    /// The same from a task, which takes a turn between the two.
    Task loadExtraContentWithYield();

    void finish();

private:
    void onStart() override;

    void addBackground();
    void addExtraContent();
    void addIndicator();
    void adopt(const Ref<DisplayObject>& object);

    LoadingConfig config_;
};

}  // namespace qv

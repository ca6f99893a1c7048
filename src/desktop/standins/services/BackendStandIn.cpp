/*
 * Plays a backend that holds nothing. Calls on the plugin, its installation and its queries are
 * noted under one service name; queries succeed with an empty list, and cloud functions fail. Both
 * answers are posted to Frames, so a caller gets them after its own call has returned.
 */
#include "desktop/standins/services/BackendStandIn.hpp"

#include "engine/time/Frames.hpp"
#include "qvlibrary/services/backend/ErrorCodes.hpp"

namespace desktop {
namespace {

constexpr char kService[] = "backend";

class NotedInstallation : public Noting<Installation> {
public:
    NotedInstallation() : Noting(kService) {}

    // The token itself is left out of the note.
    void setDeviceToken(const std::string&) override { note("setDeviceToken"); }
    void save() override { note("saveInstallation"); }
};

// Limit and skip aren't noted as they are set. They gather in terms_ and appear in the one entry
// that find makes, where a term that was never set is missing.
class EmptyQuery : public Noting<CloudQuery> {
public:
    explicit EmptyQuery(const std::string& className)
        : Noting(kService), terms_{{"className", className}} {}

    void limit(int count) override { terms_["limit"] = count; }
    void skip(int count) override { terms_["skip"] = count; }

    void find(BackendCallbacks<CloudObjects> callbacks) override {
        note("find", terms_);
        // The task copies the callbacks, so the query may be gone before the answer comes.
        require<Frames>().post([callbacks] { callIfSet(callbacks.success, CloudObjects()); });
    }

private:
    Json terms_;
};

}  // namespace

BackendStandIn::BackendStandIn() : Noting(kService) {}

Ref<Installation> BackendStandIn::getCurrentInstallation() {
    // A new object at each call will do, as it holds nothing but the service's name.
    return std::make_shared<NotedInstallation>();
}

Ref<CloudQuery> BackendStandIn::newQuery(const std::string& className) {
    return std::make_shared<EmptyQuery>(className);
}

void BackendStandIn::run(const std::string& name, BackendCallbacks<Json> callbacks) {
    note("run", {{"name", name}});
    const BackendError error{qv::ErrorCodes::ScriptFailed, "There is no function " + name + "."};
    require<Frames>().post([callbacks, error] { callIfSet(callbacks.error, error); });
}

}  // namespace desktop

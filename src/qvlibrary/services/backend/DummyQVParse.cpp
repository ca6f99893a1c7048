/*
 * Supplies queries that ignore their limits and whose search ends in failLater, the delayed
 * failure that the other requests share.
 */
#include "qvlibrary/services/backend/DummyQVParse.hpp"

namespace qv {
namespace {

constexpr Millis kFailureDelay = 500ms;

class FailingQuery : public CloudQuery {
public:
    void limit(int) override {}
    void skip(int) override {}
    void find(BackendCallbacks<CloudObjects> callbacks) override {
        require<DummyQVParse>().failLater(callbacks.error);
    }
};

}  // namespace

Ref<CloudQuery> DummyQVParse::newQuery(const std::string&) {
    return std::make_shared<FailingQuery>();
}

void DummyQVParse::failLater(const std::function<void(const BackendError&)>& error) {
    // The timer holds a copy of the callback, as the caller's may be gone by then; an unset one
    // starts no timer.
    if (error) timers_.startTimer(kFailureDelay, [error] { error({}); });
}

}  // namespace qv

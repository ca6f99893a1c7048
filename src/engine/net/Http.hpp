#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Connection.hpp"
#include "engine/net/HttpMessages.hpp"

namespace engine {

class CurlTransfers;

/// The HTTP client. Every request is noted in the journal and is answered once, at the start of a
/// later step. The reserved hosts of "LocalWeb.hpp" are answered without any network.
class Http {
public:
    Http();
    ~Http();

    /// Destroying the handle cancels the request, and no answer comes.
    Connection request(HttpRequest request, HttpCallback callback);

    /// A request that runs to its end whatever becomes of the caller.
    void send(HttpRequest request, HttpCallback callback = {});

    /// How many requests wait for their answer.
    std::size_t pending() const { return pending_.size(); }

private:
    using Id = std::uint64_t;

    struct Pending {
        std::optional<HttpRequest::File> saveTo;
        HttpCallback callback;
    };

    Id start(HttpRequest request, HttpCallback callback);
    void cancel(Id id);
    void poll();
    void answer(Id id, HttpResponse response);

    std::map<Id, Pending> pending_;
    Id lastId_ = 0;
    std::unique_ptr<CurlTransfers> transfers_;
    Connection polling_;
    Lifetime lifetime_;
};

}  // namespace engine

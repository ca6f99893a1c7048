#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/net/HttpMessages.hpp"

namespace engine {

/// The requests that are on the network. libcurl is initialised for as long as this exists.
class CurlTransfers {
public:
    using Id = std::uint64_t;

    struct Finished {
        Id id;
        HttpResponse response;
    };

    CurlTransfers();
    ~CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    void start(Id id, const HttpRequest& request);
    void cancel(Id id);

    /// Moves every transfer on without waiting, and gives those that have ended.
    std::vector<Finished> poll();

private:
    class Transfer;

    void* multi_ = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> running_;
    std::vector<Finished> refused_;
};

}  // namespace engine

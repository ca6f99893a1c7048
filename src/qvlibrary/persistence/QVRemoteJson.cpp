/*
 * Fetches a JSON document over HTTP and keeps a copy on disk. `download` sends the request, and
 * `answer` later stores a good document or turns to the copy, then calls one of the two callbacks.
 */
#include "qvlibrary/persistence/QVRemoteJson.hpp"

#include "engine/net/Encoding.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv::QVRemoteJson {
namespace {

void answer(const Params& params, const HttpResponse& response) {
    auto& tables = require<QVTableToDisk>();
    const std::string cacheName = fmt::format("QVRemoteJson-{}.json", toBase64(params.url));

    // A successful response whose text cannot be decoded counts as a failure, so it does not
    // overwrite the earlier copy.
    auto document = response.ok() ? decodeTable(response.text) : std::nullopt;
    if (document) {
        tables.write(*document, cacheName, params.baseDirectory);
    } else {
        document = tables.read(cacheName, params.baseDirectory);
    }
    document ? callIfSet(params.success, *document) : callIfSet(params.error);
}

}  // namespace

void download(Params params) {
    // A URL is a text, so only a missing one is left to refuse.
    ensure(!params.url.empty(), "assertion failed!");
    // The parameters are captured by copy, as `download` returns before the response is handled.
    require<Http>().send({.url = params.url},
                         [params](const HttpResponse& response) { answer(params, response); });
}

}  // namespace qv::QVRemoteJson

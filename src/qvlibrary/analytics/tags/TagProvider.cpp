/*
 * Gives the providers two shared helpers: one parses text into an immutable shared table, with
 * null for absent text, invalid JSON or a bare value such as 5, and one posts a fetch's answer for
 * later.
 */
#include "qvlibrary/analytics/tags/TagProvider.hpp"

#include <nlohmann/json.hpp>

#include "engine/time/Frames.hpp"

namespace qv {

Ref<const Json> TagProvider::decodeTable(const std::optional<std::string>& text) {
    auto table = text ? parseJson(*text) : std::nullopt;
    if (!table || !table->is_structured()) return nullptr;
    return std::make_shared<const Json>(std::move(*table));
}

void TagProvider::answerLater(FetchCallback callback, bool success) const {
    require<Frames>().post(lifetime_.guard(
        [callback = std::move(callback), success] { callIfSet(callback, success); }));
}

}  // namespace qv

#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using QVConfigSelectorByStore::Mapping;

struct Candidate {
    Store store;
    std::string_view name;
    bool QVStore::*flag;
    std::string_view Mapping::*key;
};

constexpr std::array<Candidate, 4> kCandidates{{
    {Store::apple, "apple", &QVStore::apple, &Mapping::apple},
    {Store::google, "google", &QVStore::google, &Mapping::google},
    {Store::amazon, "amazon", &QVStore::amazon, &Mapping::amazon},
    {Store::microsoft, "microsoft", &QVStore::microsoft, &Mapping::microsoft},
}};

const Candidate& candidateOf(Store store) {
    return *std::ranges::find(kCandidates, store, &Candidate::store);
}

bool isFlagged(const Candidate& candidate) {
    return storeFlags().*candidate.flag;
}

}  // namespace

std::string_view toText(Store store) {
    return candidateOf(store).name;
}

std::optional<Store> parseStore(std::string_view name) {
    const auto found = std::ranges::find(kCandidates, name, &Candidate::name);
    return found == kCandidates.end() ? std::nullopt : std::optional(found->store);
}

QVStore flagsOf(Store store) {
    QVStore flags;
    flags.*candidateOf(store).flag = true;
    return flags;
}

namespace QVConfigSelectorByStore {

std::optional<Store> getCurrentStore() {
    const auto last = std::find_if(kCandidates.rbegin(), kCandidates.rend(), isFlagged);
    return last == kCandidates.rend() ? std::nullopt : std::optional(last->store);
}

bool getMultipleStoresDetected() {
    return std::ranges::count_if(kCandidates, isFlagged) > 1;
}

std::optional<std::string> currentKey(const Mapping& mapping) {
    const auto store = getCurrentStore();
    if (!store) return std::nullopt;
    const Candidate& candidate = candidateOf(*store);
    const std::string_view mapped = mapping.*candidate.key;
    return std::string(mapped.empty() ? candidate.name : mapped);
}

const Json& indexTable(const Json& table, const Mapping& mapping) {
    static const Json kNothing;
    const auto key = currentKey(mapping);
    return key ? field(table, *key) : kNothing;
}

}  // namespace QVConfigSelectorByStore
}  // namespace qv

#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/tables/QVNonStandardTableUtil.hpp"

namespace qv {

/// A record whose values may be worked out on their first read, and are then kept.
class QVLazyTable : public IterableTable {
public:
    /// A deferred value, which may give another deferred value.
    struct Thunk {
        std::function<std::variant<Json, Thunk>()> forceEvaluation;
    };

    /// Null removes the key.
    void set(const TableKey& key, Json value);
    void defer(const TableKey& key, Thunk thunk);

    Json get(const TableKey& key) override;

    /// Evaluated keys come first, then deferred ones.
    std::optional<TableKey> next(const std::optional<TableKey>& key) override;

    /// Visits each key that was there at the start, once.
    void pairs(const TableVisitor& visit) override;

    /// Stops at the first absent element.
    void indexPairs(const TableVisitor& visit) override;

    /// Reaches to the highest index that holds anything, across holes.
    std::size_t len() override;

private:
    std::map<TableKey, Json> evaluated_;
    std::map<TableKey, Thunk> deferred_;
};

}  // namespace qv

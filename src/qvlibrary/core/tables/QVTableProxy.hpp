#pragma once

#include "qvlibrary/core/tables/QVNonStandardTableUtil.hpp"

namespace qv {

/// Shows the keys of another record, which must outlive it, through rules of its own.
class QVTableProxy : public IterableTable {
public:
    using ReadRule = std::function<Json(const TableKey& key)>;
    using WriteRule = std::function<void(const TableKey& key, const Json& value)>;

    /// Without a reading rule every value is absent; without a write rule writes do nothing.
    explicit QVTableProxy(const Json& source, ReadRule read = {}, WriteRule write = {})
        : source_(&source), read_(std::move(read)), write_(std::move(write)) {}

    /// A view through which the source is read and cannot be changed.
    static QVTableProxy newReadOnly(const Json& source);

    /// The write rule that ignores the write, with a warning in a debug build.
    static void readOnlyNewIndex(const TableKey& key, const Json& value);

    Json get(const TableKey& key) override;
    void set(const TableKey& key, const Json& value) const;

    std::optional<TableKey> next(const std::optional<TableKey>& key) override;
    void pairs(const TableVisitor& visit) override;

    /// Goes on past absent elements.
    void indexPairs(const TableVisitor& visit) override;

    std::size_t len() override;

private:
    const Json* source_;
    ReadRule read_;
    WriteRule write_;
};

}  // namespace qv

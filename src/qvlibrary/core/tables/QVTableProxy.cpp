#include "qvlibrary/core/tables/QVTableProxy.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Console.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace qv {

QVTableProxy QVTableProxy::newReadOnly(const Json& source) {
    return QVTableProxy(
        source, [&source](const TableKey& key) { return valueAt(source, key); }, readOnlyNewIndex);
}

void QVTableProxy::readOnlyNewIndex(const TableKey& key, const Json&) {
    if (!configQV().debug) return;
    printLine("WARNING : QVTableProxy : trying to modify a read-only table at key\t{}\t.",
              toText(key));
}

Json QVTableProxy::get(const TableKey& key) {
    return read_ ? read_(key) : Json();
}

void QVTableProxy::set(const TableKey& key, const Json& value) const {
    callIfSet(write_, key, value);
}

std::optional<TableKey> QVTableProxy::next(const std::optional<TableKey>& key) {
    return generalNext(*source_, key);
}

void QVTableProxy::pairs(const TableVisitor& visit) {
    generalPairs(*source_, [&](const TableKey& key, const Json&) { visit(key, get(key)); });
}

void QVTableProxy::indexPairs(const TableVisitor& visit) {
    for (std::size_t index = 0; index < len(); ++index) {
        visit(index, get(index));
    }
}

std::size_t QVTableProxy::len() {
    return generalLen(*source_);
}

}  // namespace qv

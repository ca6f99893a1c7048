#include "qvlibrary/analytics/interactions/QVInteractionUsageData.hpp"

#include "engine/base/Application.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace qv {
namespace {

constexpr const char* kUsageTable = "QVInteractionsUsageDataFileName.json";

}  // namespace

QVInteractionUsageData::QVInteractionUsageData()
    : table_(asRecord(require<QVTableToDisk>().read(kUsageTable).value_or(nullptr))) {
    for (const auto type : {SystemEvent::Type::suspend, SystemEvent::Type::exit}) {
        listeners_ += require<Application>().on(
            type, [this] { require<QVTableToDisk>().write(table_, kUsageTable); });
    }
}

Json& QVInteractionUsageData::dataOf(const std::string& interactionId) {
    Json& data = table_[interactionId];
    if (!data.is_object()) data = Json::object();
    return data;
}

}  // namespace qv

/*
 * Keeps the ledger as JSON, indented by one space.
 */
#include "bake/core/Ledger.hpp"

#include <nlohmann/json.hpp>

namespace bake {

// The generated reader throws if a field is missing, so `readLedger` treats such a ledger as
// broken.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, key, files)

Ledger readLedger(const Path& file) {
    try {
        return nlohmann::json::parse(readFile(file)).get<Ledger>();
    } catch (const std::exception&) {
        return {};
    }
}

void writeLedger(const Path& file, const Ledger& ledger) {
    writeFile(file, nlohmann::json(ledger).dump(1));
}

}  // namespace bake

#include "support/LibraryTest.hpp"

#include <fmt/format.h>

#include "desktop/standins/StandIns.hpp"
#include "engine/storage/Files.hpp"

namespace support {

void LibraryTest::onLaunch() {
    auto& runtime = engine::Runtime::current();
    runtime.provide<engine::DeviceInfo>(device);
    runtime.provide<qv::ConfigQV>(config);
    runtime.provide<qv::QVStore>(store);
    desktop::installStandIns();
}

std::optional<engine::Json> LibraryTest::takeKeptAside(const std::string& table) {
    auto& files = engine::require<engine::Files>();
    const std::string aside = table + ".damaged";
    const auto text = files.read(aside, engine::Directory::documents);
    if (!text) return std::nullopt;
    // Removed once read, so a second call gives nothing unless another copy has been kept aside
    // since.
    files.remove(aside, engine::Directory::documents);
    return engine::parseJson(*text);
}

std::vector<std::string> LibraryTest::faultsOfReading(std::string_view owner,
                                                      std::string_view table, bool damaged) {
    if (!damaged) return {};
    // Owner "Game" and table "scores" give "Game: Table 'scores' is damaged."
    return {fmt::format("{}: Table '{}' is damaged.", owner, table)};
}

}  // namespace support

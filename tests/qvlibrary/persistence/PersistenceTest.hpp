/*
 * Launches the library with a chosen table store and data version, and collects analytics hits as
 * text. Both configurations are provided during launch, so a test that changes these fields must
 * relaunch for them to take effect. The file helpers work in the documents directory through the
 * library's own Files service.
 */
#pragma once

#include <optional>

#include "engine/storage/Database.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The library with the game's table store, at data version 2, and its analytics hits noted.
class PersistenceTest : public support::LibraryTest {
protected:
    static constexpr const char* kDatabaseBackend = "qvlibrary.QVTableToDB";
    static constexpr const char* kFileBackend = "qvlibrary.QVTableToFile";

    void onLaunch() override {
        LibraryTest::onLaunch();
        // Clearing tableConfig launches the library without a table configuration from the test.
        if (tableConfig) Runtime::current().provide<QVTableToDiskConfig>(*tableConfig);
        Runtime::current().provide<QVVersionConfig>(versionConfig);
        require<AnalyticsHook>().hit.add([this](const AnalyticsHook::Hit& hit) {
            // A hit with a label becomes one string, such as "Changed Periodic Commit true";
            // without a label it is the action alone.
            hits.push_back(hit.action + (hit.label ? " " + *hit.label : ""));
        });
    }

    static QVTableToDisk& tables() { return require<QVTableToDisk>(); }
    // Malformed text makes value() throw, so a mistyped literal fails its test at once.
    static Json json(std::string_view text) { return parseJson(text).value(); }

    static std::filesystem::path pathOf(std::string_view name) {
        return require<Files>().path(name, Directory::documents);
    }
    static std::optional<std::string> fileText(std::string_view name) {
        return require<Files>().read(name, Directory::documents);
    }
    static void putFile(std::string_view name, std::string_view text) {
        require<Files>().write(name, Directory::documents, text);
    }

    // Returns the hits and empties the list, so the next call gives only what came after this one.
    std::vector<std::string> takeHits() { return std::exchange(hits, {}); }

    std::optional<QVTableToDiskConfig> tableConfig{
        {kDatabaseBackend, std::vector<std::string>{kDatabaseBackend, kFileBackend}}};
    QVVersionConfig versionConfig{.version = 2};
    std::vector<std::string> hits;
};

}  // namespace qv

/*
 * Drives one JSON download through six outcomes, with a file in a temporary folder as the remote
 * answer, and checks that a failed or unreadable answer gives the last good body again.
 */
#include <fstream>

#include "engine/time/Frames.hpp"
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVRemoteJson.hpp"

namespace qv {
namespace {

TEST(RemoteJson, GivesTheLastGoodCopyWhenADownloadFails) {
    const support::TemporaryFolder folder;
    const auto document = folder.path() / "web/data/news.json";
    create_directories(document.parent_path());
    Runtime runtime;
    runtime.provide<Files>(folder.path(), folder.path());
    require<DeviceInfo>().simulator = true;

    std::vector<std::string> outcomes;
    const auto download = [&] {
        // This address's Base64 form holds a "/".
        QVRemoteJson::download({"https://data.trimtide.invalid/news.json????",
                                [&](const Json& news) { outcomes.push_back(toJsonText(news)); },
                                [&] { outcomes.emplace_back("error"); }});
        require<Frames>().step();
    };
    download();
    for (const char* body : {"{}", "[1]", "", "<html>"}) {
        std::ofstream(document) << body;
        download();
    }
    remove(document);
    download();
    // With no file and no earlier copy the first download ends in the error; the empty body,
    // "<html>" and the removed file each give "[1]" again.
    EXPECT_THAT(outcomes, ElementsAre("error", "{}", "[1]", "[1]", "[1]", "[1]"));
}

}  // namespace
}  // namespace qv

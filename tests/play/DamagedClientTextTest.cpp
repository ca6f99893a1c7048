#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TrainerTest.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using DamagedClientTextTest = TrainerTest;

/// A client's name that the game could never have written: the save is kept aside as it was, the
/// player is told once, and the next launch plays on in silence.
TEST_F(DamagedClientTextTest, ANameTheGameNeverWritesIsToldAsDamageOnce) {
    reachHome();
    const fs::path save = dataFolder.path() / "documents/CaseManagerData.json";
    driver().quit();
    const std::string whole = bytesOf(save);
    // The client's name comes right after the record of how it started, which has a name too.
    constexpr std::string_view kName = R"(},"name":")";
    const auto name = whole.find(kName);
    ASSERT_NE(name, std::string::npos);
    const auto start = name + kName.size();
    const auto length = whole.find('"', start) - start;

    const std::pair<const char*, std::string> names[] = {
        {"a name of 10 MB", std::string(10 << 20, 'x')},
        {"a name that is not UTF-8", "Hugo N\xf6vak"},
    };
    for (const auto& [what, damaged] : names) {
        SCOPED_TRACE(what);
        driver().quit();
        const std::string bytes = std::string(whole).replace(start, length, damaged);
        std::ofstream(save, std::ios::binary) << bytes;
        relaunch();
        reachHome();
        EXPECT_THAT(texts(), Contains("A save could not be read"));
        EXPECT_THAT(texts(), Contains(HasSubstr("CaseManagerData.json was damaged.")));
        EXPECT_THAT(takeFaults(),
                    ElementsAre("CaseManager: File 'CaseManagerData.json' is damaged."));
        EXPECT_EQ(bytesOf(save.string() + ".damaged"), bytes);

        relaunch();
        reachHome();
        EXPECT_THAT(texts(), Not(Contains("A save could not be read")));
        EXPECT_THAT(takeFaults(), IsEmpty());
        fs::remove(save.string() + ".damaged");
    }
}

}  // namespace
}  // namespace support

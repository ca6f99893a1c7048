#pragma once

#include <fstream>

#include "engine/display/Pixels.hpp"
#include "engine/storage/Files.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

/// A library test whose resource directory holds only what the test puts there.
class OwnResourcesTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        require<Files>() = Files(resources_.path(), dataFolder.path());
    }

    void putResource(const std::string& name, std::string_view bytes) const {
        const auto path = resources_.path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void putPicture(const std::string& name) const {
        putResource(name, encodePng(Pixels({64, 64})));
    }

    /// A sheet of "plain", 20 by 10, and of a frame of 40 by 30 that is trimmed to 10 by 20.
    void putSheet(const std::string& stem, const std::string& trimmedName = "trimmed") const {
        putPicture(stem + ".png");
        putResource(stem + ".json",
                    R"({"sheetContentWidth": 64, "sheetContentHeight": 64, "frames": [
            {"name": "plain", "x": 0, "y": 0, "width": 20, "height": 10},
            {"x": 20, "y": 0, "width": 10, "height": 20, "sourceX": 5, "sourceY": 5,
             "sourceWidth": 40, "sourceHeight": 30, "name": ")" +
                        trimmedName + R"("}]})");
    }

private:
    support::TemporaryFolder resources_;
};

}  // namespace qv

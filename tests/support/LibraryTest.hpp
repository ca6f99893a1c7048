#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/DeviceInfo.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "support/EngineTest.hpp"

namespace support {

/// An engine test with a build record, a store, a device and the stand-ins. Nothing of the library
/// is started. To test another build, change the members in the fixture's constructor, or change
/// them in the test and call `relaunch`.
class LibraryTest : public EngineTest {
protected:
    void onLaunch() override;

    /// The copy of a damaged table that was kept aside among the documents, which it removes;
    /// nothing when none was kept.
    static std::optional<engine::Json> takeKeptAside(const std::string& table);

    /// What `takeFaults` gives after the owner read the table, damaged or not.
    static std::vector<std::string> faultsOfReading(std::string_view owner, std::string_view table,
                                                    bool damaged);

    qv::ConfigQV config{.appstoreID = "1234567890", .androidBundle = "com.example.test"};
    qv::QVStore store{.google = true};
    engine::DeviceInfo device;
};

}  // namespace support

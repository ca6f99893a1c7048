#pragma once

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

    qv::ConfigQV config{.appstoreID = "1234567890", .androidBundle = "com.example.test"};
    qv::QVStore store{.google = true};
    engine::DeviceInfo device;
};

}  // namespace support

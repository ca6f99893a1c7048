#include "support/LibraryTest.hpp"

#include "desktop/standins/StandIns.hpp"

namespace support {

void LibraryTest::onLaunch() {
    auto& runtime = engine::Runtime::current();
    runtime.provide<engine::DeviceInfo>(device);
    runtime.provide<qv::ConfigQV>(config);
    runtime.provide<qv::QVStore>(store);
    desktop::installStandIns();
}

}  // namespace support

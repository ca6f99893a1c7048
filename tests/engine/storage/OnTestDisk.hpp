#pragma once

#include <memory>

#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/EngineTest.hpp"

namespace engine {

/// An engine test whose saves go to a test disk of its own, begun once the launch's own flushes
/// are done.
template <class TestDisk>
class OnTestDisk : public support::EngineTest {
protected:
    OnTestDisk() { disk = testDisk; }

    void SetUp() override {
        EngineTest::SetUp();
        writer().finish();
    }

    static SaveWriter& writer() { return require<Files>().writer(); }

    std::shared_ptr<TestDisk> testDisk = std::make_shared<TestDisk>();
};

}  // namespace engine

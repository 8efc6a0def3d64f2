#pragma once
// The remote configuration readers' tests: their scene, and the log caught for each test.

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/log.h"
#include "remote_reader_scene.h"

namespace game::testing_remote {

struct RemoteReaderTest : ::testing::Test {
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    void TearDown() override { log->Uninstall(); }
};

}  // namespace game::testing_remote

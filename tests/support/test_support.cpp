#include "support/test_support.h"

#include <random>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("beads-test-" + std::to_string(device()));
        std::error_code error;
        if (std::filesystem::create_directory(path_, error)) return;
    }
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace testing_support

/*
 * Gives tests a throwaway folder, whole-file and command output as text, a vector check, and a
 * process-wide switch for the promotion feed. The folder and the switch are undone by their
 * destructors, so they last as long as the object does.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("beads-test-" + std::to_string(device()));
        std::error_code error;
        // create_directory returns false when the name is already taken, so another number is
        // tried and no folder is shared.
        if (std::filesystem::create_directory(path_, error)) return;
    }
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CommandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    pclose(pipe);
    return text;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

namespace {
constexpr const char* kPromoFeedVariable = "BEADS_PROMO_FEEDURL";
}  // namespace

WithoutPromotionFeed::WithoutPromotionFeed() {
    // The 1 replaces a value already set; child processes started afterwards inherit it.
    setenv(kPromoFeedVariable, "file:///no-such-feed.json", 1);
}

WithoutPromotionFeed::~WithoutPromotionFeed() {
    unsetenv(kPromoFeedVariable);
}

}  // namespace testing_support

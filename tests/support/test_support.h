#pragma once
// Helpers shared by the test binaries.

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>

namespace testing_support {

// A fresh directory under the system temp folder, removed with everything in it at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The whole file as text; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);

// What the shell command prints on its standard output; empty when it cannot be started.
std::string CommandOutput(const std::string& command);

// The promotion feed's videos reach a headless run at frames that vary with the machine's load
// (the same script, run 24 times at once, picks another video once or so), so a run that must
// repeat exactly plays without the feed while one of these lives: its address points at nothing.
class WithoutPromotionFeed {
public:
    WithoutPromotionFeed();
    ~WithoutPromotionFeed();
    WithoutPromotionFeed(const WithoutPromotionFeed&) = delete;
    WithoutPromotionFeed& operator=(const WithoutPromotionFeed&) = delete;
};

// Component-wise closeness of two vectors, naming the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f);

}  // namespace testing_support

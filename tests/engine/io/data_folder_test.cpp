/*
 * Checks where the data folder is placed and what may be done inside it. The place comes from an
 * explicit path or from environment variables, which are faked here so the real home folder is not
 * touched. Once resolved, the folder turns relative names into paths and reads and writes files by
 * those names, refusing names that could lead outside. The file tests capture the log as well,
 * because a refused name or a failed write must be logged while a missing file must not.
 */
#include "engine/io/data_folder.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/log/log.h"
#include "support/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Builds a lookup over a fixed set of variables. The lambda holds its own copy of the map, so it
// stays valid after the argument is gone. An unset name gives nullopt while a variable set to ""
// gives an empty string, and the cases need that difference.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}

// One row of the table. Paths are written relative, as the temporary folder's name is not known
// until the test runs.
struct ResolutionCase {
    const char* name;
    std::optional<std::string> explicitFolder;       // relative to the temp dir
    std::map<std::string, std::string> environment;  // "@" stands for the temp dir
    std::string expected;                            // relative to the temp dir
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures in place
// of the raw bytes of the struct.
void PrintTo(const ResolutionCase& c, std::ostream* out) {
    *out << c.name;
}

class DataFolderResolutionTest : public ::testing::TestWithParam<ResolutionCase> {
protected:
    testing_support::TempDir dir_;
};

TEST_P(DataFolderResolutionTest, PicksTheFolderAndCreatesIt) {
    const ResolutionCase& c = GetParam();
    std::map<std::string, std::string> environment;
    // The pair is taken by value, so the placeholder can be replaced without changing the shared
    // test parameter.
    for (auto [name, value] : c.environment) {
        // Drops the "@" and keeps the rest: "@/xdg" becomes the temporary folder plus "/xdg". A
        // value without the mark, such as "relative/xdg", goes through unchanged, which the
        // relative case needs.
        if (value.starts_with("@")) value = dir_.path().string() + value.substr(1);
        environment[name] = value;
    }
    std::optional<fs::path> explicitFolder;
    if (c.explicitFolder) explicitFolder = dir_ / *c.explicitFolder;

    DataFolder folder = DataFolder::Resolve("beads", explicitFolder, FakeEnvironment(environment));
    EXPECT_EQ(folder.Path(), dir_ / c.expected);
    // Resolving must also create the folder with its parents: none of the expected paths exist
    // beforehand.
    EXPECT_TRUE(fs::is_directory(folder.Path()));
}

// The order of preference runs from the explicit folder to XDG_DATA_HOME and then HOME. An XDG
// value that is empty or relative is passed over as if unset. The explicit path is used as given,
// without "beads" added: "custom/./data/../other" comes out as "custom/other".
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderResolutionTest,
    ::testing::Values(ResolutionCase{"ExplicitFolderWins",
                                     "custom/data",
                                     {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}},
                                     "custom/data"},
                      ResolutionCase{"XdgDataHome",
                                     std::nullopt,
                                     {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}},
                                     "xdg/beads"},
                      ResolutionCase{"HomeWhenXdgUnset",
                                     std::nullopt,
                                     {{"HOME", "@/home"}},
                                     "home/.local/share/beads"},
                      ResolutionCase{"HomeWhenXdgEmpty",
                                     std::nullopt,
                                     {{"XDG_DATA_HOME", ""}, {"HOME", "@/home"}},
                                     "home/.local/share/beads"},
                      ResolutionCase{"HomeWhenXdgRelative",
                                     std::nullopt,
                                     {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "@/home"}},
                                     "home/.local/share/beads"},
                      ResolutionCase{"ExplicitFolderIsNormalised",
                                     "custom/./data/../other",
                                     {{"HOME", "@/home"}},
                                     "custom/other"}),
    [](const auto& info) { return std::string(info.param.name); });

class DataFolderTest : public ::testing::Test {
protected:
    // The capture begins after the members are built, so anything logged while resolving folder_
    // is not in it.
    void SetUp() override { log_ = LogCapture::Install(); }
    void TearDown() override { log_->Uninstall(); }

    testing_support::TempDir dir_;
    std::shared_ptr<LogCapture> log_;
    // Must stay below dir_, since members are initialised in the order they are declared and this
    // one uses its path. The empty environment shows that an explicit folder needs no variables.
    DataFolder folder_ = DataFolder::Resolve("beads", dir_ / "data", FakeEnvironment({}));
};

TEST_F(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
    // "a/../b" would end up inside the folder and is still refused: a ".." part is not accepted
    // wherever it leads. "a/" is refused too, as it names no file.
    for (const char* name :
         {"", ".", "..", "../x", "a/../../x", "a/../b", "/etc/passwd", "a/", "videos/.."}) {
        EXPECT_FALSE(folder_.File(name).has_value()) << name;
        EXPECT_FALSE(folder_.WriteFile(name, "x")) << name;
        EXPECT_FALSE(folder_.ReadFile(name).has_value()) << name;
    }
    // The length is given because a plain literal would end at the zero byte and become the valid
    // name "a".
    EXPECT_FALSE(folder_.File(std::string("a\0b", 3)).has_value());
    EXPECT_FALSE(log_->Texts(LogLevel::Error).empty());
    // This is where writing "../x" would have landed, one level above the data folder.
    EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(DataFolderTest, AcceptsPlainAndNestedNames) {
    EXPECT_EQ(folder_.File("prefs.db"), dir_ / "data" / "prefs.db");
    EXPECT_EQ(folder_.File("videos/./a.mp4"), dir_ / "data" / "videos" / "a.mp4");
    // Starts with two dots but is an ordinary file name, so the check must compare whole path
    // parts and not the first characters.
    EXPECT_EQ(folder_.File("..hidden"), dir_ / "data" / "..hidden");
    EXPECT_TRUE(log_->Texts(LogLevel::Error).empty());
}

TEST_F(DataFolderTest, WriteThenReadGivesTheSameBytesAndLeavesNoTempFile) {
    // Eight bytes with a zero at the front and 0xff at the end; without the length the string
    // would be empty. They would show a text conversion or a stop at the zero byte.
    const std::string bytes("\x00\x01video\xff", 8);
    ASSERT_TRUE(folder_.WriteFile("videos/a.mp4", bytes));
    EXPECT_EQ(folder_.ReadFile("videos/a.mp4"), bytes);
    // Writing fewer bytes over a longer file shows that the old content is replaced and no tail of
    // it remains.
    ASSERT_TRUE(folder_.WriteFile("videos/a.mp4", "shorter"));
    EXPECT_EQ(folder_.ReadFile("videos/a.mp4"), "shorter");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "data" / "videos"))
        ++entries;
    // The one entry is a.mp4, so neither write left a temporary file beside it.
    EXPECT_EQ(entries, 1);
}

TEST_F(DataFolderTest, ReadingAMissingFileOrAFolderGivesNothing) {
    EXPECT_FALSE(folder_.ReadFile("missing.txt").has_value());
    fs::create_directory(dir_ / "data" / "sub");
    EXPECT_FALSE(folder_.ReadFile("sub").has_value());
    // Nothing to read is a normal answer and is told by the empty result alone, without an error
    // in the log.
    EXPECT_TRUE(log_->Texts(LogLevel::Error).empty());
}

TEST_F(DataFolderTest, FailedWriteLogsAndLeavesNoTempFile) {
    // A non-empty folder in the way of the rename makes the write fail.
    fs::create_directories(dir_ / "data" / "blocked" / "inner");
    EXPECT_FALSE(folder_.WriteFile("blocked", "new"));
    // What stood in the way must survive the failed write.
    EXPECT_TRUE(fs::is_directory(dir_ / "data" / "blocked" / "inner"));
    // Exactly one, so the failure is reported once and not again at each step.
    EXPECT_EQ(log_->Texts(LogLevel::Error).size(), 1u);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "data")) ++entries;
    // The one entry is the "blocked" folder itself; a second would be the temporary file left
    // behind.
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace engine

/*
 * Checks how a folder with a catalogue and PNG pictures becomes a list of levels. The tests write
 * both into a temporary folder, call Load, and compare the levels returned with the errors logged
 * on the way. A bad entry costs its own level and one error, while a broken catalogue gives no
 * levels at all. Check goes through the same folder but returns its findings as a list. The log is
 * captured from the moment the fixture is built, so messages have to be read, or cleared between
 * cases, within the same test.
 */
#include "game/board/level_catalogue_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "png_test_file.h"
#include "support/test_support.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing_support::WriteFilledPng;
using testing_support::WritePng;
using testing_support::WriteText;

constexpr int kColourButtons = 8;
constexpr Rgba8 kRed{230, 57, 70, 255};
constexpr Rgba8 kCream{246, 239, 226, 255};

class LevelCatalogueFileTest : public testing::Test {
protected:
    // The capture is installed with the fixture, so it has to be taken out again here or it would
    // go on receiving the log of later tests.
    void TearDown() override { log_->Uninstall(); }

    // Takes a list of pairs instead of a map, because the order of entries matters and some tests
    // repeat a name. The pictures themselves must be written separately.
    void WriteCatalogue(const std::vector<std::pair<std::string, std::string>>& levels) {
        // Starts as an explicit array: a default json value is null, and an empty list of levels
        // would then be written as null instead of [].
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, image] : levels) list.push_back({{"name", name}, {"image", image}});
        WriteText(dir_ / LevelCatalogueFile::kFileName, nlohmann::json{{"levels", list}}.dump());
    }

    std::vector<std::string> Names(const std::vector<CatalogueLevel>& levels) {
        std::vector<std::string> names;
        for (const CatalogueLevel& level : levels) names.push_back(level.name);
        return names;
    }

    // Reads the captured log anew on each call, so the result grows with every Load that reports
    // something.
    std::vector<std::string> Errors() const { return log_->Texts(engine::LogLevel::Error); }

    testing_support::TempDir dir_;
    std::shared_ptr<engine::LogCapture> log_ = engine::LogCapture::Install();
};

TEST_F(LevelCatalogueFileTest, LoadsTheLevelsInCatalogueOrder) {
    // The catalogue lists C, A, B, which is not alphabetical: a loader that sorted by name or file
    // would fail the order check.
    WriteFilledPng(dir_ / "c.png", 3, 2, kRed);
    WriteFilledPng(dir_ / "a.png", 1, 1, kCream);
    WritePng(dir_ / "b.png", 2, 1, {kRed, kCream});
    WriteCatalogue({{"Level_C", "c.png"}, {"Level_A", "a.png"}, {"Level_B", "b.png"}});

    std::vector<CatalogueLevel> levels = LevelCatalogueFile::Load(dir_.path(), kColourButtons);

    EXPECT_EQ(Names(levels), (std::vector<std::string>{"Level_C", "Level_A", "Level_B"}));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].image, "c.png");
    EXPECT_EQ(levels[0].picture.width, 3);
    EXPECT_EQ(levels[0].picture.height, 2);
    EXPECT_EQ(levels[2].picture.Pixel(1, 0), kCream);
    EXPECT_THAT(Errors(), testing::IsEmpty());
    // A folder whose pictures are all listed and usable gives the stricter check nothing to report
    // either.
    EXPECT_THAT(LevelCatalogueFile::Check(dir_.path(), kColourButtons), testing::IsEmpty());
}

// One way a picture can be unusable. The writer receives the full path of the image, and problem
// is the part of the error text that must appear.
struct BadLevelCase {
    const char* label;
    std::string image;
    std::function<void(const std::filesystem::path&)> write;  // writes the bad image, if any
    std::string problem;
};

// A single row of pixels that differ in red alone, in steps of 20: nine colours run from 0 to 160.
std::vector<Rgba8> Rainbow(int colours) {
    std::vector<Rgba8> pixels;
    for (int i = 0; i < colours; ++i)
        pixels.push_back(Rgba8{static_cast<std::uint8_t>(20 * i), 40, 60, 255});
    return pixels;
}

const BadLevelCase kBadLevels[] = {
    {"broken file", "bad.png", [](auto& file) { WriteText(file, "this is no picture"); },
     "not a PNG image"},
    {"damaged PNG", "bad.png",
     [](auto& file) {
         // A valid picture cut in half keeps its PNG signature, so it must be reported as
         // unreadable and not as some other kind of file.
         auto bytes = testing_support::EncodePng(4, 4, std::vector<Rgba8>(16, kRed));
         bytes.resize(bytes.size() / 2);
         testing_support::WriteBytes(file, bytes);
     },
     "unreadable PNG image"},
    {"too many colours", "bad.png", [](auto& file) { WritePng(file, 9, 1, Rainbow(9)); },
     "too many colours: 9, the limit is 8"},
    {"transparent pixel", "bad.png",
     [](auto& file) {
         // Pixels are given top row first, so the third of a 2 x 2 picture is column 0 of the
         // second row, the place the message names.
         WritePng(file, 2, 2, {kRed, kRed, Rgba8{0, 0, 0, 0}, kRed});
     },
     "transparent pixels (the first at column 0, row 1 from the top)"},
    {"half transparent pixel", "bad.png",
     [](auto& file) {
         // Alpha 200 is refused like alpha 0: a level picture has to be fully opaque.
         WritePng(file, 2, 1, {kRed, Rgba8{230, 57, 70, 200}});
     },
     "transparent pixels"},
    {"too wide", "bad.png", [](auto& file) { WriteFilledPng(file, 17, 2, kRed); },
     "too large: 17 x 2, the limit is 16 x 16"},
    {"too tall", "bad.png", [](auto& file) { WriteFilledPng(file, 1, 17, kRed); },
     "too large: 1 x 17"},
    {"missing file", "bad.png", [](auto&) {}, "file is missing"},
};

// GoogleTest finds this by the argument's namespace, so it must stay next to the type. It prints
// the label in place of the raw bytes of the struct.
void PrintTo(const BadLevelCase& c, std::ostream* out) {
    *out << c.label;
}

class BadLevelTest : public LevelCatalogueFileTest,
                     public testing::WithParamInterface<BadLevelCase> {};

// The bad level stands between two good ones, so the test shows both that loading goes on after it
// and that the level before it is kept.
TEST_P(BadLevelTest, IsReportedWithItsFileAndSkipped) {
    const BadLevelCase& c = GetParam();
    WriteFilledPng(dir_ / "first.png", 2, 2, kRed);
    WriteFilledPng(dir_ / "last.png", 2, 2, kCream);
    // For the missing file this writes nothing, and the catalogue then names a picture that does
    // not exist.
    c.write(dir_ / c.image);
    WriteCatalogue(
        {{"Level_First", "first.png"}, {"Level_Bad", c.image}, {"Level_Last", "last.png"}});

    std::vector<CatalogueLevel> levels = LevelCatalogueFile::Load(dir_.path(), kColourButtons);

    EXPECT_EQ(Names(levels), (std::vector<std::string>{"Level_First", "Level_Last"}));
    // Exactly one error per bad level; the check also guards the indexing below.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("\"" + c.image + "\" (Level_Bad)"));
    EXPECT_THAT(Errors()[0], HasSubstr(c.problem));
    EXPECT_EQ(LevelCatalogueFile::Check(dir_.path(), kColourButtons), Errors());
}

// Test names may hold letters, digits and underscores, so "too many colours" becomes
// too_many_colours. Labels must still differ after this replacement, because GoogleTest rejects
// repeated names.
INSTANTIATE_TEST_SUITE_P(Cases, BadLevelTest, testing::ValuesIn(kBadLevels), [](const auto& info) {
    std::string name = info.param.label;
    // The cast keeps a negative char from reaching isalnum, whose behaviour is undefined for such
    // values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(LevelCatalogueFileTest, ImageOutsideTheLevelFolderIsNotRead) {
    const std::filesystem::path levelDir = dir_ / "levels";
    std::filesystem::create_directory(levelDir);
    // A readable picture within the limits, so its place outside the folder is the one reason to
    // refuse it. It is named once by a relative path and once by an absolute one.
    WriteFilledPng(dir_ / "outside.png", 2, 2, kRed);
    WriteFilledPng(levelDir / "inside.png", 2, 2, kRed);
    nlohmann::json catalogue = {
        {"levels",
         {{{"name", "Level_Out"}, {"image", "../outside.png"}},
          {{"name", "Level_Abs"}, {"image", (dir_ / "outside.png").string()}},
          {{"name", "Level_In"}, {"image", "inside.png"}}}}};
    WriteText(levelDir / LevelCatalogueFile::kFileName, catalogue.dump());

    EXPECT_EQ(Names(LevelCatalogueFile::Load(levelDir, kColourButtons)),
              (std::vector<std::string>{"Level_In"}));
    EXPECT_THAT(Errors(), testing::ElementsAre(
                              HasSubstr("\"../outside.png\" (Level_Out): the image must be a "
                                        "file inside the level folder"),
                              HasSubstr("(Level_Abs): the image must be a file inside")));
}

// The same three-colour picture is accepted at a limit of 3 and refused at 2, so the limit itself
// is still allowed.
TEST_F(LevelCatalogueFileTest, ColourLimitIsTheCallersButtonCount) {
    WritePng(dir_ / "three.png", 3, 1, Rainbow(3));
    WriteCatalogue({{"Level_Three", "three.png"}});
    EXPECT_EQ(LevelCatalogueFile::Load(dir_.path(), 3).size(), 1u);
    EXPECT_TRUE(LevelCatalogueFile::Load(dir_.path(), 2).empty());
    // Contains leaves room for further errors, since the second Load ends without a level.
    EXPECT_THAT(Errors(), testing::Contains(HasSubstr("too many colours: 3, the limit is 2")));
}

TEST_F(LevelCatalogueFileTest, DuplicateNameKeepsTheFirstEntry) {
    WriteFilledPng(dir_ / "one.png", 2, 2, kRed);
    WriteFilledPng(dir_ / "two.png", 2, 2, kCream);
    // Level_Same has two good pictures, so the first wins. Level_Gone fails on its first picture,
    // and its second entry is refused although two.png is a good file. That leaves one level and
    // three errors, in catalogue order.
    WriteCatalogue({{"Level_Same", "one.png"},
                    {"Level_Same", "two.png"},
                    {"Level_Gone", "gone.png"},
                    {"Level_Gone", "two.png"}});

    std::vector<CatalogueLevel> levels = LevelCatalogueFile::Load(dir_.path(), kColourButtons);

    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].image, "one.png");
    // A name stays taken even when its first level could not be used.
    EXPECT_THAT(Errors(),
                testing::ElementsAre("Level image \"two.png\" (Level_Same): duplicate name, "
                                     "already used by \"one.png\"",
                                     "Level image \"gone.png\" (Level_Gone): file is missing",
                                     "Level image \"two.png\" (Level_Gone): duplicate name, "
                                     "already used by \"gone.png\""));
}

TEST_F(LevelCatalogueFileTest, BrokenCatalogueIsAnErrorAndNoLevels) {
    WriteFilledPng(dir_ / "one.png", 2, 2, kRed);
    struct Case {
        const char* label;
        std::optional<std::string> text;  // none: no catalogue file at all
        std::string problem;
    };
    // The deeply nested text has matching brackets and a good level in front, so its depth alone
    // is wrong; the level must be dropped with the rest. The last three texts are valid JSON of
    // the wrong shape.
    for (const Case& c :
         {Case{"missing", std::nullopt, "file is missing or cannot be read"},
          Case{"cut short", R"({"levels": [{"name": "Level_One", "image")", "not valid JSON"},
          Case{"nested 100,000 levels deep",
               R"({"levels": [{"name": "Level_One", "image": "one.png"}], "k": )" +
                   std::string(100000, '[') + std::string(100000, ']') + "}",
               "nested deeper than 64 levels"},
          Case{"no list", R"({"level": []})", "no \"levels\" list"},
          Case{"list is a number", R"({"levels": 3})", "no \"levels\" list"},
          Case{"bare array", R"([{"name": "Level_One", "image": "one.png"}])",
               "no \"levels\" list"}}) {
        // Each case starts without a catalogue, otherwise the one that writes none would find the
        // text of another.
        std::filesystem::remove(dir_ / LevelCatalogueFile::kFileName);
        if (c.text) WriteText(dir_ / LevelCatalogueFile::kFileName, *c.text);
        // Drops the errors of the case before, so that the count below covers this one alone.
        log_->Clear();

        EXPECT_TRUE(LevelCatalogueFile::Load(dir_.path(), kColourButtons).empty()) << c.label;
        // One error and no more: a catalogue that cannot be used is not reported a second time for
        // having no usable level.
        ASSERT_EQ(Errors().size(), 1u) << c.label;
        EXPECT_THAT(Errors()[0], HasSubstr(LevelCatalogueFile::kFileName)) << c.label;
        EXPECT_THAT(Errors()[0], HasSubstr(c.problem)) << c.label;
    }
}

TEST_F(LevelCatalogueFileTest, IncompleteEntryIsSkipped) {
    WriteFilledPng(dir_ / "two.png", 2, 2, kRed);
    // Written as raw text because WriteCatalogue puts both keys into each entry. The first entry
    // lacks its image and the second has an empty name, which counts as missing too.
    WriteText(dir_ / LevelCatalogueFile::kFileName,
              R"({"levels": [{"name": "Level_One"}, {"name": "", "image": "two.png"},
                             {"name": "Level_Two", "image": "two.png"}]})");

    EXPECT_EQ(Names(LevelCatalogueFile::Load(dir_.path(), kColourButtons)),
              (std::vector<std::string>{"Level_Two"}));
    ASSERT_EQ(Errors().size(), 2u);
    // Entries are numbered from 1 in the messages, while the error list counts from 0.
    EXPECT_THAT(Errors()[0], HasSubstr("entry 1 needs a \"name\" and an \"image\" text"));
    EXPECT_THAT(Errors()[1], HasSubstr("entry 2 needs"));
}

TEST_F(LevelCatalogueFileTest, CatalogueWithoutUsableLevelsIsReported) {
    // A well-formed catalogue with an empty list. The game would have nothing to show, so it is an
    // error even though no entry is wrong.
    WriteCatalogue({});
    EXPECT_TRUE(LevelCatalogueFile::Load(dir_.path(), kColourButtons).empty());
    EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("no usable level")));
}

TEST_F(LevelCatalogueFileTest, StrictCheckAlsoNamesPicturesTheCatalogueForgot) {
    WriteFilledPng(dir_ / "listed.png", 2, 2, kRed);
    WriteFilledPng(dir_ / "forgotten.png", 2, 2, kRed);
    // Neither this file nor the catalogue itself is a PNG, so the check must not list them as
    // forgotten pictures.
    WriteText(dir_ / "notes.txt", "not a level");
    WriteCatalogue({{"Level_Listed", "listed.png"}});

    EXPECT_THAT(LevelCatalogueFile::Check(dir_.path(), kColourButtons),
                testing::ElementsAre("Level image \"forgotten.png\": not listed in the catalogue"));
    EXPECT_EQ(LevelCatalogueFile::Load(dir_.path(), kColourButtons).size(), 1u);
    // Still empty after both calls: Check returns its finding without logging it, and Load does
    // not mind the unlisted picture.
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game

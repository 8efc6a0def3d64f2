// The printed pattern read back with poppler's tools: its pages, their size, the 1:1 scale.

#include "game/board/pattern_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <regex>

#include "support/test_support.h"

namespace game {
namespace {

using testing_support::CommandOutput;

// Prints small two-colour boards to PDF and PNG in a temporary folder and checks the written files
// from outside. For a PDF, Print writes the file, and pdfinfo or pdftotext, run through
// CommandOutput, turns it into text that regular expressions search for page counts, page sizes
// and word positions. The PNG check reads the header bytes directly. Expected lengths are written
// in millimetres and turned into PDF points by this factor, so 210 mm becomes about 595.28 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// GoogleTest builds a new fixture for each test, so folder_ is not shared between tests; within
// one test a repeated file name is written again.
class PatternPrinterTest : public ::testing::Test {
protected:
    static BeadPattern Checkered(int width, int height) {
        std::vector<Rgba8> pixels;
        // The count runs on across row ends, so the colours shift from row to row unless the width
        // is a multiple of 3; at width 30 they form upright stripes.
        for (int i = 0; i < width * height; ++i)
            pixels.push_back(i % 3 == 0 ? Rgba8{211, 38, 58, 255} : Rgba8{47, 112, 208, 255});
        return BeadPattern(LevelImage::FromTopRowFirst(width, height, pixels));
    }
    std::filesystem::path Print(const BeadPattern& pattern, const std::string& name) {
        const auto file = folder_ / name;
        EXPECT_EQ(PatternPrinter("Test board").WritePdf(pattern, file), "");
        return file;
    }
    static int Pages(const std::filesystem::path& pdf) {
        std::smatch match;
        const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
        // -1 equals no expected page count, so unreadable output fails the caller's assertion.
        if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
        return std::stoi(match[1]);
    }
    // Every page's size in points, as pdfinfo reads them.
    static std::vector<std::pair<double, double>> PageSizes(const std::filesystem::path& pdf,
                                                            int pages) {
        // Given a page range, pdfinfo prints a numbered size line per page, and the pattern below
        // needs that number to match.
        const std::string info = CommandOutput("pdfinfo -f 1 -l " + std::to_string(pages) + " '" +
                                        pdf.string() + "'");
        std::vector<std::pair<double, double>> sizes;
        const std::regex size("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts");
        for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
            sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        return sizes;
    }
    testing_support::TempDir folder_;
};

TEST_F(PatternPrinterTest, ASmallBoardIsOneA4PageAndALargeOneIsSplitWithTheLegendAfter) {
    // Forty pins at 5 mm take 200 mm, which with the 10 mm left margin already reaches the edge of
    // a 210 mm sheet, so even a board of ten rows has to be split.
    struct Case {
        int width, height, pages;
    } cases[] = {{16, 16, 1}, {128, 128, 13}, {40, 10, 3}};
    for (const Case& c : cases) {
        const auto pdf = Print(Checkered(c.width, c.height), "board.pdf");
        ASSERT_EQ(Pages(pdf), c.pages) << c.width << " x " << c.height;
        const auto sizes = PageSizes(pdf, c.pages);
        ASSERT_EQ(int(sizes.size()), c.pages);
        for (const auto& [width, height] : sizes) {
            EXPECT_NEAR(width, 210 * kPointsPerMm, 0.01);
            EXPECT_NEAR(height, 297 * kPointsPerMm, 0.01);
        }
    }
}

TEST_F(PatternPrinterTest, PinsStandFiveMillimetresApartOnThePage) {
    // The column numbers stand over their pins; their centres, in the PDF's own points.
    const auto pdf = Print(Checkered(30, 12), "pitch.pdf");
    const std::string words = CommandOutput("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' -");
    std::map<std::string, double> centres;
    const std::regex word("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(\\d+)</word>");
    // Between the page's label and the grid's top (22 mm down).
    const auto aboveTheGrid = [](double yMax) { return yMax > 18 * kPointsPerMm && yMax < 22 * kPointsPerMm; };
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it)
        if (aboveTheGrid(std::stod((*it)[3])))
            centres[(*it)[4]] = (std::stod((*it)[1]) + std::stod((*it)[2])) / 2;
    // Checked before the lookups below, because operator[] on a map would quietly insert 0 for a
    // number that was not found.
    ASSERT_TRUE(centres.count("1") && centres.count("5") && centres.count("30")) << words;
    // Four pitches are 20 mm, about 56.7 points; the tolerance of 0.3 points is roughly a tenth of
    // a millimetre.
    EXPECT_NEAR(centres["5"] - centres["1"], 4 * 5 * kPointsPerMm, 0.3);
    EXPECT_NEAR(centres["30"] - centres["5"], 25 * 5 * kPointsPerMm, 0.3);
    // The first pin's centre half a pitch in from the 10 mm margin.
    EXPECT_NEAR(centres["1"], 12.5 * kPointsPerMm, 0.3);
}

TEST_F(PatternPrinterTest, ThePngShowsTheWholeBoardAndItsLegend) {
    const auto png = folder_ / "board.png";
    ASSERT_EQ(PatternPrinter("Test board").WritePng(Checkered(20, 10), png), "");
    std::ifstream in(png, std::ios::binary);
    // Enough for the 8-byte signature, the IHDR chunk's length and type, and then the width at
    // byte 16 and the height at byte 20.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    ASSERT_EQ(head[1], 'P');
    const auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    const double pitch = PatternPrinter::kPngPitch;
    EXPECT_GE(be(16), int(20 * pitch));
    EXPECT_GE(be(20), int(10 * pitch + 3 * pitch));  // the grid, then a legend of two colours
}

TEST_F(PatternPrinterTest, AFolderThatCannotBeWrittenGivesAReason) {
    const auto missing = folder_ / "no" / "such" / "board.pdf";
    EXPECT_NE(PatternPrinter("x").WritePdf(Checkered(4, 4), missing), "");
    EXPECT_NE(PatternPrinter("x").WritePng(Checkered(4, 4), folder_ / "no" / "board.png"), "");
}

}  // namespace
}  // namespace game

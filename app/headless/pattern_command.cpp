/*
 * Loads the level catalogue, builds the chosen level's bead pattern and writes it as a PDF and, if
 * a path is given, as a PNG. The printer hands back its problem as text, empty on success, and
 * that text decides the exit code.
 */
#include "app/headless/pattern_command.h"

#include <ostream>

#include "game/board/bead_pattern.h"
#include "game/board/bead_symbols.h"
#include "game/board/level_catalogue_file.h"
#include "game/board/pattern_printer.h"
#include "game/scene/board_builder.h"

namespace app {

int PatternCommand::Run(std::ostream& out, std::ostream& err) const {
    const std::vector<game::CatalogueLevel> levels =
        game::LevelCatalogueFile::Load(levelsFolder_, game::BoardBuilder::kColourButtonCount);
    if (levels.empty()) {
        err << "beads pattern: no levels in " << levelsFolder_.string() << "\n";
        return kFailure;
    }
    std::vector<std::vector<game::Rgba8>> colours;
    // The symbols are worked out from the colours of the whole catalogue, not just those of the
    // level being printed.
    for (const game::CatalogueLevel& level : levels) colours.push_back(level.picture.DistinctColours());
    const game::BeadSymbols symbols(colours);
    // Past the end the index wraps: with 12 levels, 14 picks level 2. The check for an empty
    // catalogue above keeps the divisor from being 0.
    const game::CatalogueLevel& level = levels[std::size_t(options_.level) % levels.size()];
    const game::BeadPattern pattern(level.picture, symbols);
    const game::PatternPrinter printer(level.name);
    std::string problem = printer.WritePdf(pattern, options_.pdfPath);
    // The PNG is tried only after the PDF succeeded, so the first problem is the one reported.
    if (problem.empty() && !options_.pngPath.empty()) problem = printer.WritePng(pattern, options_.pngPath);
    if (!problem.empty()) {
        err << "beads pattern: " << problem << "\n";
        return kFailure;
    }
    out << "pattern of " << level.name << ": " << pattern.beadCount() << " beads, "
        << pattern.legend().size() << " colours, written to " << options_.pdfPath;
    if (!options_.pngPath.empty()) out << " and " << options_.pngPath;
    out << "\n";
    return kDone;
}

}  // namespace app

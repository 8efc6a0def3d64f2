/*
 * Saves the current level's picture as a printable pattern when the control is tapped, and reports
 * the outcome in the log and on the panel. SavePattern collects the picture and the symbol table,
 * writes the PDF and then the PNG, and stops at the first problem. Changes of the flow's state
 * clear the message.
 */
#include "game/ui/symbols/pattern_export.h"

#include <filesystem>

#include "engine/io/data_folder.h"
#include "engine/log/log.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/board/bead_pattern.h"
#include "game/board/pattern_printer.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/ui/symbols/colour_symbols.h"

namespace game {

void PatternExport::OnStart() {
    BindClick(btnPattern, *this, &PatternExport::SavePattern);
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("PatternExport", "_flow", "no pattern is saved");
        return;
    }
    // Each level's panel starts without the last one's message.
    subscriptions_.Add(flow->state().Subscribe([this](const Enums::LevelState&) { Say(""); }));
}

void PatternExport::Say(const std::string& text) {
    if (engine::UiText* label = txtPatternSaved.Get()) label->SetText(text);
}

void PatternExport::SavePattern() {
    LevelFlow* flow = _flow.Get();
    engine::DataFolder* folder = scene().dataFolder();
    if (!flow || !folder) {
        Unwired("PatternExport", flow ? "the data folder" : "_flow", "no pattern is saved");
        return;
    }
    const int position = flow->realLevel();
    std::optional<LevelImage> picture = flow->LevelPicture(position);
    if (!picture) {
        engine::Log::Error("No picture for the pattern of level " + std::to_string(position));
        return;
    }
    // Positions count from zero while names count from one: position 0 is saved as level-1.
    const std::string name = "level-" + std::to_string(position + 1);
    const std::string pdfName = std::string(kFolder) + "/" + name + ".pdf";
    const auto pdf = folder->File(pdfName), png = folder->File(std::string(kFolder) + "/" + name + ".png");
    std::error_code error;
    // One call serves both files, as they share a folder. The error code overload reports failure
    // without a filesystem exception, and the code is not read; the outcome is judged by the
    // writers' results.
    if (pdf) std::filesystem::create_directories(pdf->parent_path(), error);
    // Without the symbols component a default table is used, so the export still goes ahead.
    const BeadSymbols table = _symbols ? _symbols->table() : BeadSymbols();
    const BeadPattern pattern(*picture, table);
    const PatternPrinter printer("Level " + std::to_string(position + 1));
    std::string problem = pdf && png ? printer.WritePdf(pattern, *pdf) : "no data folder";
    // Reached only when the PDF was written, which also means both paths exist, so png can be
    // dereferenced.
    if (problem.empty()) problem = printer.WritePng(pattern, *png);
    if (!problem.empty()) {
        engine::Log::Error("The pattern was not saved: " + problem);
        Say("THE PATTERN COULD NOT BE SAVED");
        return;
    }
    // Set only after both files succeed; if the PNG fails, the previous name stays although the
    // new PDF was written.
    lastSaved_ = pdfName;
    engine::Log::Info(kSavedLine + pdf->string());
    Say("PATTERN SAVED: " + pdf->string());
}

}  // namespace game

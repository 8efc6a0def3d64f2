/*
 * Lists recent picture files from the configured folders and imports the one the player picks as a
 * level. Open rescans the folders, fills the buttons and shows the panel; a button's slot is then
 * the position of its file in files_. Choose runs the import, reports the outcome in the message
 * line and notes the level number in levelToOpen_, without starting the level itself.
 */
#include "game/ui/levels/picture_chooser.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/board/imported_levels.h"
#include "game/board/picture_file.h"
#include "game/board/picture_import.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/ui/levels/my_pictures_entry.h"

namespace game {

namespace {

constexpr std::size_t kLongestName = 28;

std::string ShownName(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // The limit counts bytes and includes the dots: a 40-byte name keeps its first 25 and ends up
    // 28 long.
    if (name.size() > kLongestName) name = name.substr(0, kLongestName - 3) + "...";
    return name;
}

void SetButtonText(engine::UiButton& button, const std::string& text) {
    if (auto* label = button.gameObject().GetComponentInChildren<engine::UiText>(true))
        label->SetText(text);
}

}  // namespace

void PictureChooser::OnStart() {
    BindClick(btnAddPicture, *this, &PictureChooser::Open);
    BindClick(btnClosePictures, *this, &PictureChooser::Close);
    for (std::size_t slot = 0; slot < fileButtons.size(); ++slot)
        BindClick(fileButtons[slot], *this, &PictureChooser::Choose, int(slot));
    if (!_flow.Get()) Unwired("PictureChooser", "_flow", "a chosen picture is not opened");
}

void PictureChooser::Open() {
    ListFiles();
    ShowFiles();
    Say(files_.empty() ? kNoneFound : kChoose);
    if (engine::GameObject* panel = picturePanel.Get()) panel->SetActive(true);
}

void PictureChooser::Close() {
    if (engine::GameObject* panel = picturePanel.Get()) panel->SetActive(false);
}

void PictureChooser::ListFiles() {
    struct Found {
        std::filesystem::file_time_type written;
        std::filesystem::path file;
    };
    std::vector<Found> found;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        // With the error code, a folder that is missing or cannot be opened gives an empty range
        // instead of an exception.
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            std::error_code itemError;
            if (!item.is_regular_file(itemError) || !PictureFile::HasPictureName(item.path()))
                continue;
            // If the time cannot be read, last_write_time returns the earliest possible time, so
            // the file sorts last.
            found.push_back({item.last_write_time(itemError), item.path()});
        }
    }
    // Newest first; equal times fall back to the path, so the order does not depend on how the
    // folders were read. Sorting before the cut at kShown keeps the newest files.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written > b.written : a.file < b.file;
    });
    files_.clear();
    for (const Found& item : found) {
        if (int(files_.size()) == kShown) break;
        files_.push_back(item.file);
    }
}

void PictureChooser::ShowFiles() {
    for (std::size_t slot = 0; slot < fileButtons.size(); ++slot) {
        engine::UiButton* button = fileButtons[slot].Get();
        if (!button) continue;
        const bool shown = slot < files_.size();
        button->gameObject().SetActive(shown);
        if (shown) SetButtonText(*button, ShownName(files_[slot]));
    }
}

void PictureChooser::Choose(int slot) {
    if (slot < 0 || slot >= int(files_.size())) return;
    LevelFlow* flow = _flow.Get();
    // Checked before the import, because the level number below may need the flow's count; without
    // a flow no file is imported.
    if (!flow) return;
    const PictureImportResult result =
        PictureImport::Run(files_[std::size_t(slot)], ImportedLevels(levelsFolder), options);
    for (const std::string& change : result.changes) engine::Log::Info("Picture: " + change);
    // A failed import leaves the panel open with the reason and levelToOpen_ as it was, so another
    // file can be picked.
    if (!result.saved) {
        engine::Log::Warning("Picture not imported: " + result.message);
        Say(result.message);
        return;
    }
    engine::Log::Info("Picture imported: " + result.message);
    // The pictures' levels follow the shipped ones; before the first, the shipped ones are all.
    MyPicturesEntry* pictures = entry.Get();
    const int first = pictures && pictures->firstPictureLevel >= 0 ? pictures->firstPictureLevel
                                                                   : flow->levelCount();
    // With 20 shipped levels and no pictures yet, entry 0 is level 20; with pictures already
    // starting at 20, entry 2 is level 22.
    levelToOpen_ = first + result.entry;
    Say("Saved as " + result.levelName);
}

void PictureChooser::Say(const std::string& text) {
    if (engine::UiText* line = txtPictures.Get()) line->SetText(text);
}

}  // namespace game

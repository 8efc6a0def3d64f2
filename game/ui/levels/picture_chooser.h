#pragma once
// The level list's ADD PICTURE panel: the PNG and JPEG files in the player's picture folders
// (~/Pictures and the data folder's import/), the newest first, one control each; a tap makes
// that picture a level of the player's own (as `beads import` does) and asks for it to be
// opened. The levels are built with the scene, so the front-end rebuilds the game and starts
// the new level (levelToOpen).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/board/picture_quantiser.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class MyPicturesEntry;

class PictureChooser : public engine::Component {
public:
    static constexpr int kShown = 6;
    static constexpr const char* kChoose = "Tap a picture to make it a level";
    static constexpr const char* kNoneFound = "No PNG or JPEG in ~/Pictures or in import/";

    engine::ComponentRef<engine::UiButton> btnAddPicture;
    engine::ComponentRef<engine::UiButton> btnClosePictures;
    engine::ObjectRef picturePanel;
    std::vector<engine::ComponentRef<engine::UiButton>> fileButtons;
    engine::ComponentRef<engine::UiText> txtPictures;
    engine::ComponentRef<MyPicturesEntry> entry;
    // Set by the kit's install step: where pictures are looked for, where their levels are kept,
    // and how they are made.
    std::vector<std::filesystem::path> folders;
    std::filesystem::path levelsFolder;
    QuantiserOptions options;
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;

    void Open();
    void Close();
    // Imports the picture of the control at this place in the list.
    void Choose(int slot);
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // The level index of the picture just imported, until the game is rebuilt with it.
    std::optional<int> levelToOpen() const { return levelToOpen_; }

private:
    void ListFiles();
    void ShowFiles();
    void Say(const std::string& text);

    std::vector<std::filesystem::path> files_;
    std::optional<int> levelToOpen_;
};

}  // namespace game

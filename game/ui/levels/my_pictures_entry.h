#pragma once
// "My pictures" in the level list: the player's own pictures made levels are played after the
// shipped ones and listed with them, each with its picture; this control scrolls the list to the
// first of them. Without any yet, it says how to make one.

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
}

namespace game {

class LevelListScroll;
class LevelsTabUI;

class MyPicturesEntry : public engine::Component {
public:
    static constexpr const char* kLabel = "MY PICTURES";
    static constexpr const char* kNoPicturesYet = "DROP A PICTURE ON THE WINDOW";

    engine::ComponentRef<engine::UiButton> btnMyPictures;
    engine::ComponentRef<LevelListScroll> scroll;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    // The level index of the first picture of the player's own; set once the levels are built,
    // -1 while there is none.
    int firstPictureLevel = -1;

    void OnStart() override;

    int pictureCount() const;
    // Scrolls the list to the row of the first picture; shows the hint when there is none.
    void ShowMyPictures();

private:
    void SetLabel(const char* text);
};

}  // namespace game

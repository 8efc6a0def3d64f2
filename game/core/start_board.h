#pragma once
// The board under the start panel: before a level is started, the start screen shows the board
// of the level to be played as a picture of it, its plate (named "Pegboard", like a level's) and
// its pins in their colours, with their triggers off, so that nothing on it is played. The level
// itself stays hidden and unbuilt: nothing is read from the save and nothing is logged. The
// pins come from the level's pin pool and go back to it when the board is hidden.

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class GameObject;
}

namespace game {

class BoardGeometry;
class Level;

class StartBoard : public engine::Component {
public:
    // Children of this object, made by the scene builder.
    engine::ObjectRef plate;
    engine::ObjectRef pinParent;

    // Shows the board of the level (and this object); a board shown before is taken down first.
    void Show(const Level& level);
    // Returns the pins and hides this object.
    void Hide();
    bool shown() const { return gameObject().activeSelf(); }
    // The pins standing on the board shown.
    int pinCount() const;

    // Gives a plate object the mesh and place of the plate under a board of pins.
    static void FitPlate(engine::GameObject& plate, const BoardGeometry& board);

private:
    void ReturnPins();
};

}  // namespace game

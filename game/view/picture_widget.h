#pragma once
// The small picture of a board a panel shows (the finished board on the level-complete card, a
// level's own picture on its level-list button), as a painter reads it: its cells, the top row
// first, each with the colour of the bead laid on it.

#include <optional>

#include "engine/present/color.h"

namespace engine {
class GameObject;
}

namespace game {

class FinishedPicture;
class LevelThumbnail;

class PictureWidget {
public:
    struct Cell {
        bool laid = false;
        engine::Color colour;
    };

    // The picture the widget shows; empty when it shows none.
    static std::optional<PictureWidget> On(const engine::GameObject& widget);

    int width() const;
    int height() const;
    bool empty() const;
    // The cell of column c and image row y counted from the top (0 = the top row).
    Cell At(int column, int rowFromTop) const;

private:
    explicit PictureWidget(const FinishedPicture& picture) : picture_(&picture) {}
    explicit PictureWidget(const LevelThumbnail& thumbnail) : thumbnail_(&thumbnail) {}

    const FinishedPicture* picture_ = nullptr;
    const LevelThumbnail* thumbnail_ = nullptr;
};

}  // namespace game

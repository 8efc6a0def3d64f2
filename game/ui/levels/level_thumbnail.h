#pragma once
// A level's own picture on its button in the level list: the catalogue image's pixels, drawn
// cell by cell; a transparent pixel is an empty cell.

#include "engine/present/color.h"
#include "engine/scene/component.h"
#include "game/board/level_image.h"

namespace game {

class LevelThumbnail : public engine::Component {
public:
    struct Cell {
        bool filled = false;
        engine::Color colour;
    };

    void Set(LevelImage image) { image_ = std::move(image); }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    bool empty() const { return image_.pixels.empty(); }
    // The cell of column c and image row y counted from the top (0 = the top row).
    Cell At(int column, int rowFromTop) const;

private:
    LevelImage image_;
};

}  // namespace game

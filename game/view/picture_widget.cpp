#include "game/view/picture_widget.h"

#include "engine/scene/game_object.h"
#include "game/ui/finished_picture.h"

namespace game {

std::optional<PictureWidget> PictureWidget::On(const engine::GameObject& widget) {
    const auto* picture = widget.GetComponent<FinishedPicture>();
    return picture ? std::optional(PictureWidget(*picture)) : std::nullopt;
}

int PictureWidget::width() const {
    return picture_->width();
}

int PictureWidget::height() const {
    return picture_->height();
}

bool PictureWidget::empty() const {
    return picture_->empty();
}

PictureWidget::Cell PictureWidget::At(int column, int rowFromTop) const {
    const FinishedPicture::Cell& cell = picture_->At(column, rowFromTop);
    return {cell.laid, cell.colour};
}

}  // namespace game

/*
 * Gives a painter one way to read two kinds of picture component. On picks the component, the
 * matching constructor sets one of the two pointers, and each reader tests picture_ and otherwise
 * uses thumbnail_. The pointers do not own, so the component must outlive the widget.
 */
#include "game/view/picture_widget.h"

#include "engine/scene/game_object.h"
#include "game/ui/finished_picture.h"
#include "game/ui/levels/level_thumbnail.h"

namespace game {

std::optional<PictureWidget> PictureWidget::On(const engine::GameObject& widget) {
    // A FinishedPicture wins when the object carries both. A picture without cells still gives a
    // widget.
    if (const auto* picture = widget.GetComponent<FinishedPicture>()) return PictureWidget(*picture);
    if (const auto* thumbnail = widget.GetComponent<LevelThumbnail>())
        return PictureWidget(*thumbnail);
    return std::nullopt;
}

int PictureWidget::width() const {
    return picture_ ? picture_->width() : thumbnail_->width();
}

int PictureWidget::height() const {
    return picture_ ? picture_->height() : thumbnail_->height();
}

bool PictureWidget::empty() const {
    return picture_ ? picture_->empty() : thumbnail_->empty();
}

PictureWidget::Cell PictureWidget::At(int column, int rowFromTop) const {
    if (!picture_) {
        const LevelThumbnail::Cell cell = thumbnail_->At(column, rowFromTop);
        return {cell.filled, cell.colour};
    }
    const FinishedPicture::Cell& cell = picture_->At(column, rowFromTop);
    return {cell.laid, cell.colour};
}

}  // namespace game

/*
 * Plays the pictures as a chain of one-step routines: each waits, shows a picture and starts the
 * next, until IsDone is set or the pictures run out.
 */
#include "game/ui/behaviours/ui_sprite_animator.h"

#include "engine/present/ui_image.h"

namespace game {

void UISpriteAnimator::OnEnable() {
    if (autoStart) StartUIAnim();
}

void UISpriteAnimator::StartUIAnim() {
    IsDone = false;
    m_CorotineAnim = StartRoutine(PlayAnimUI());
}

void UISpriteAnimator::StopUIAnim() {
    // Only the flag is set: a step already waiting still shows its picture, then starts no other.
    IsDone = true;
}

engine::Routine UISpriteAnimator::PlayAnimUI() {
    co_await engine::WaitForSeconds{m_Speed};
    if (m_IndexSprite >= static_cast<int>(m_SpriteArray.size())) {
        if (!loop) {
            IsDone = true;
            co_return;
        }
        m_IndexSprite = 0;
    }
    if (m_SpriteArray.empty()) co_return;
    if (engine::UiImage* image = m_Image.Get())
        image->SetSprite(m_SpriteArray[static_cast<std::size_t>(m_IndexSprite)]);
    ++m_IndexSprite;
    if (!IsDone) m_CorotineAnim = StartRoutine(PlayAnimUI());
}

}  // namespace game

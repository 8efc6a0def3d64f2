#include "game/ui/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;
using game::Enums;

namespace {

struct StartScreenTest : GameTest {
    GameTestScene test{Levels(3)};
    game::UiManager& ui = *test.game().uiManager();

    engine::GameObject* Find(const char* name) { return test.scene().Find(name); }
    void TapOn(const char* name) {
        glm::vec2 centre = Find(name)->GetComponent<engine::RectTransform>()->screenRect().center();
        test.scene().input().PressPointer(centre);
        test.Frames(1);
        test.scene().input().ReleasePointer(centre);
        test.Frames(1);
    }
};

}  // namespace

TEST_F(StartScreenTest, MenuShowsTheStartScreenWithTheLevelNumber) {
    EXPECT_TRUE(ui.startPanel->activeSelf());
    EXPECT_EQ(ui.levelText->text(), "LEVEL 1");
}

TEST_F(StartScreenTest, TheStartControlStartsTheLevelAndHidesTheStartScreen) {
    TapOn("btnStart");
    EXPECT_EQ(test.game().gameManager()->levelState.Value(), Enums::LevelState::start);
    EXPECT_FALSE(ui.startPanel->activeSelf());
}

TEST_F(StartScreenTest, BackInTheMenuTheLabelShowsTheNextLevel) {
    TapOn("btnStart");
    test.game().gameManager()->StartNextLevel();
    test.Frames(1);
    EXPECT_EQ(test.game().gameManager()->levelState.Value(), Enums::LevelState::pause);
    EXPECT_TRUE(ui.startPanel->activeSelf());
    EXPECT_EQ(ui.levelText->text(), "LEVEL 2");
}

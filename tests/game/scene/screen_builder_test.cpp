// The screen as the window draws it: every part of the main screen is in the scene, on the
// screen, and the controls shown together never lie over each other.

#include "game/scene/screen_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;

namespace {

// The scene must be declared before ui, which refers to an object inside it: members are
// initialised in the order they are declared.
struct ScreenBuilderTest : GameTest {
    GameTestScene test{Levels(3)};
    game::UiManager& ui = *test.game().uiManager();

    // Walks the tree under Canvas depth first and collects the buttons active at this moment. The
    // list is made afresh on each call, since every step of a test may show other panels. The
    // lambda is held in a std::function so that it can call itself.
    std::vector<engine::GameObject*> ShownButtons() {
        std::vector<engine::GameObject*> shown;
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
            // Nothing under an inactive object is active in the hierarchy, so the whole branch can
            // be left out.
            if (!object.activeInHierarchy()) return;
            if (object.GetComponent<engine::UiButton>()) shown.push_back(&object);
            for (engine::GameObject* child : object.children()) visit(*child);
        };
        visit(*test.scene().Find("Canvas"));
        return shown;
    }

    static engine::Rect2D RectOf(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->screenRect();
    }

    static bool Overlap(const engine::Rect2D& a, const engine::Rect2D& b) {
        // Strict comparisons on both axes let neighbours share an edge: spans 0 to 10 and 10 to 20
        // do not overlap, because 10 < 10 is false.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    void ExpectNoShownControlsOverlap(const char* moment) {
        std::vector<engine::GameObject*> buttons = ShownButtons();
        // Without a minimum, a screen with no buttons would pass, as there would be no pairs to
        // compare. A failure here leaves only this helper; the calling test goes on to its next
        // moment.
        ASSERT_GE(buttons.size(), 3u) << moment;
        // Starting j after i compares each pair once and no button with itself: four buttons make
        // six pairs.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(Overlap(RectOf(*buttons[i]), RectOf(*buttons[j])))
                    << moment << ": " << buttons[i]->name() << " and " << buttons[j]->name();
    }
};

}  // namespace

TEST_F(ScreenBuilderTest, EveryPanelLabelAndButtonOfTheMainScreenIsInTheScene) {
    // Each reference is turned into a bool as the table is built, and the name beside it tells
    // which part is missing when the check fails.
    const std::vector<std::pair<const char*, bool>> parts = {
        {"ProgressSlider", bool(ui.ProgressSlider)},
        {"startPanel", bool(ui.startPanel)},
        {"imgUtu", bool(ui.imgUtu)},
        {"LevelCompletePanel", bool(ui.LevelCompletePanel)},
        {"fortunePanel", bool(ui.fortunePanel)},
        {"stageComplatePanel", bool(ui.stageComplatePanel)},
        {"stageFailPanel", bool(ui.stageFailPanel)},
        {"GameoverPanel", bool(ui.GameoverPanel)},
        {"secondChancePanel", bool(ui.secondChancePanel)},
        {"errorObject", bool(ui.errorObject)},
        {"storeGameObject", bool(ui.storeGameObject)},
        {"rateUsPanel", bool(ui.rateUsPanel)},
        {"mainButtonsPanel", bool(ui.mainButtonsPanel)},
        {"noNetworkPanel", bool(ui.noNetworkPanel)},
        {"LevelMatchCompleteText", bool(ui.LevelMatchCompleteText)},
        {"LevelMatchGameover", bool(ui.LevelMatchGameover)},
        {"levelText", bool(ui.levelText)},
        {"progressionPercentageText", bool(ui.progressionPercentageText)},
        {"txtStar", bool(ui.txtStar)},
        {"txtHealth", bool(ui.txtHealth)},
        {"txtTicket", bool(ui.txtTicket)},
        {"progressionFillImage", bool(ui.progressionFillImage)},
        {"btnSound", bool(ui.btnSound)},
        {"btnHaptic", bool(ui.btnHaptic)},
        {"btnFortune", bool(ui.btnFortune)},
        {"btnRateUs", bool(ui.btnRateUs)},
        {"btnRateNo", bool(ui.btnRateNo)},
        {"btnRateYes", bool(ui.btnRateYes)},
        {"btnClaimColor", bool(ui.btnClaimColor)},
        {"btnLoseColor", bool(ui.btnLoseColor)},
        {"btnNextLevel", bool(ui.btnNextLevel)},
        {"btnBack", bool(ui.btnBack)},
        {"btnSkip", bool(ui.btnSkip)},
        {"btnStore", bool(ui.btnStore)},
        {"btnCloseStore", bool(ui.btnCloseStore)},
        {"btnAddHealth", bool(ui.btnAddHealth)},
        {"_audioSource", bool(ui._audioSource)},
    };
    for (const auto& [name, present] : parts) EXPECT_TRUE(present) << name;
}

TEST_F(ScreenBuilderTest, EveryPartLiesOnThePortraitScreen) {
    const engine::Rect2D screen{
        {0, 0},
        {float(test.scene().input().screenWidth()), float(test.scene().input().screenHeight())}};
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            engine::Rect2D placed = rect->screenRect();
            // Half a pixel of slack allows for rounding: on a screen 540 wide, a right edge at
            // 540.5 still passes.
            EXPECT_TRUE(placed.min.x >= screen.min.x - 0.5f &&
                        placed.min.y >= screen.min.y - 0.5f &&
                        placed.max.x <= screen.max.x + 0.5f && placed.max.y <= screen.max.y + 0.5f)
                << object.name() << " is off the screen";
        }
        // Children are visited even when the object is inactive or has no RectTransform, so hidden
        // panels are measured too, unlike in ShownButtons.
        for (engine::GameObject* child : object.children()) visit(*child);
    };
    visit(*test.scene().Find("Canvas"));
}

// One run through the game, where each moment starts from the state the last one left; the steps
// cannot be reordered or run alone.
TEST_F(ScreenBuilderTest, TheControlsShownTogetherNeverLieOverEachOther) {
    ExpectNoShownControlsOverlap("the start screen with the rate-us prompt");
    test.game().gameManager()->StartGame();
    ExpectNoShownControlsOverlap("the bead stage");
    test.game().gameManager()->EndStage(true, true);
    // At the default 1/60 second a frame, 150 frames are 2.5 seconds of game time, which pass
    // before the panel is measured.
    test.Frames(150);
    ExpectNoShownControlsOverlap("the stage-complete panel");
    ui.StartNextStage();
    test.Frames(160);
    // Makes sure the panel is really up; otherwise the next check would measure some other screen
    // under this label.
    ASSERT_TRUE(ui.LevelCompletePanel->activeInHierarchy());
    ExpectNoShownControlsOverlap("the level-complete panel");
    // The colour offer is set up by hand. The next-level button is switched off with it, because
    // ShownButtons would count it among the controls shown together.
    ui.btnClaimColor->gameObject().SetActive(true);
    ui.btnLoseColor->gameObject().SetActive(true);
    ui.btnNextLevel->SetActive(false);
    ExpectNoShownControlsOverlap("the level-complete panel with the colour offer");
}

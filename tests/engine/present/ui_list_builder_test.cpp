/*
 * Builds lists of widgets by copying a template and checks what the copies take over and what they
 * leave behind. The fixture lays out a hidden level button under a list root; a builder given both
 * then adds copies beside the template. The tests look at the copied tree, the per-item step, the
 * grid, the removal of items and the cases in which no copy is made. A small component of its own
 * records when copied settings arrive.
 */
#include "engine/present/ui_list_builder.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/present/components_in_children.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "tests/engine/present/ui_test_scene.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

// A UI component that reads its setting when it comes to life.
class Badge : public UiComponent {
public:
    // Keeps the level as it stood at this moment, so a test can tell whether the setting was there
    // before the component came to life.
    void OnCreate() override { levelAtCreation = level; }
    void CloneOnto(GameObject& target) const override {
        // The level is assigned after AddComponent returns, so the copy sees it in OnCreate only
        // if that call is held back until cloning is done.
        target.AddComponent<Badge>().level = level;
    }
    int level = 0;
    // Stays -1 as long as OnCreate has not run.
    int levelAtCreation = -1;
};

// A level button template: a button with its own image, then the picture, the lock mark and
// the completion mark (hidden) as children.
class UiListBuilderTest : public ::testing::Test, public UiTestScene {
protected:
    UiListBuilderTest() {
        levelButton.SetTag("LevelButton");
        levelButton.AddComponent<UiImage>("frame", Color::Blue());
        auto& button = levelButton.AddComponent<UiButton>();
        // The counter would go up if copies took over the template's listeners.
        button.onClick().AddListener([this] { ++templateClicks; });
        Element("picture", {300, 1500}, {160, 160}, &levelButton).AddComponent<UiImage>("");
        GameObject& lock = Element("lock", {360, 1440}, {40, 40}, &levelButton);
        lock.AddComponent<UiImage>("lock");
        GameObject& done = Element("done", {360, 1560}, {40, 40}, &levelButton);
        done.AddComponent<UiImage>("tick");
        done.SetActive(false);
        levelButton.SetActive(false);  // the template itself is never shown
    }

    // The base class has already built the scene and canvas that Element needs. The list must stay
    // above the button, which is created as its child.
    GameObject& list = Element("levelsListRoot", {0, 0}, {1080, 1920});
    GameObject& levelButton = Element("levelButtonPrefab", {300, 1500}, {200, 200}, &list);
    int templateClicks = 0;
};

TEST_F(UiListBuilderTest, CopiesTheWidgetTreeUnderTheParent) {
    scene.Load();
    UiListBuilder builder(levelButton, list);

    GameObject* item = builder.Add();

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), &list);
    // The template is inactive, so the builder has to switch the copy on. The hidden completion
    // mark inside it must keep its own inactive state, as checked below.
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->tag(), "LevelButton");
    EXPECT_EQ(item->transform().localPosition(), levelButton.transform().localPosition());
    ASSERT_EQ(item->children().size(), 3u);
    EXPECT_EQ(item->children()[2]->name(), "done");
    EXPECT_FALSE(item->children()[2]->activeSelf());

    std::vector<UiImage*> shown = ComponentsInChildren<UiImage>(*item);
    // The search includes the item's own image and goes through the children in order, which puts
    // the lock at index 2.
    ASSERT_EQ(shown.size(), 3u);  // frame, picture, lock; the completion mark is hidden
    EXPECT_EQ(shown[0]->color(), Color::Blue());
    EXPECT_EQ(shown[2]->sprite(), "lock");
    EXPECT_EQ(ComponentsInChildren<UiImage>(*item, true).size(), 4u);
    EXPECT_EQ(item->children()[1]->GetComponent<RectTransform>()->size(), glm::vec2(40, 40));
    EXPECT_TRUE(item->GetComponent<UiButton>()->isActiveAndEnabled());
}

TEST_F(UiListBuilderTest, BuildStepWiresEachItemAndListenersStayWithTheTemplate) {
    scene.Load();
    UiListBuilder builder(levelButton, list);
    std::vector<int> started;

    builder.Build(3, [&](GameObject& item, int index) {
        item.SetName(std::to_string(index));
        // The index is captured by value because the listener runs after the build step has
        // returned. The vector outlives the clicks and is captured by reference.
        item.GetComponent<UiButton>()->onClick().AddListener(
            [&started, index] { started.push_back(index); });
    });
    for (GameObject* item : builder.items()) item->GetComponent<UiButton>()->Click();

    ASSERT_EQ(builder.items().size(), 3u);
    EXPECT_EQ(builder.items()[1]->name(), "1");
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(templateClicks, 0);
}

TEST_F(UiListBuilderTest, GridPlacesItemsInRowsGoingDown) {
    UiListBuilder builder(levelButton, list);
    builder.SetGrid(2, {250, 300});
    // An empty build step is allowed; the items are then only copied and placed.
    builder.Build(3, {});

    std::vector<GameObject*> items = builder.items();
    glm::vec3 origin = levelButton.transform().localPosition();
    EXPECT_EQ(items[0]->transform().localPosition(), origin);
    EXPECT_EQ(items[1]->transform().localPosition(), origin + glm::vec3(250, 0, 0));
    // With two columns, item 2 begins the second row: column 0, one cell height of 300 down, which
    // is negative y.
    EXPECT_EQ(items[2]->transform().localPosition(), origin + glm::vec3(0, -300, 0));
}

TEST_F(UiListBuilderTest, CopiesKeepEverySettingOfTheirWidgets) {
    GameObject& source = Element("row", {100, 100}, {300, 50});
    source.AddComponent<UiPanel>();
    auto& text = source.AddComponent<UiText>("LEVEL 3");
    text.SetColor(Color::Red());
    text.SetFontSize(20);
    auto& slider = source.AddComponent<UiSlider>();
    // The bound is set before the value, since a slider clamps a value to the bounds it has at
    // that time. A copy that set them the other way round could lose the 12.
    slider.SetMaxValue(64);
    slider.SetWholeNumbers(true);
    slider.SetValue(12);
    auto& image = source.AddComponent<UiImage>("fill");
    image.SetMaterial(std::make_shared<Material>("Fill"));
    image.SetFillAmount(0.4f);
    source.GetComponent<RectTransform>()->SetPivot({0, 1});
    source.transform().SetLocalScale({2, 2, 1});

    GameObject& copy = UiListBuilder::Copy(source, &list);

    EXPECT_NE(copy.GetComponent<UiPanel>(), nullptr);
    EXPECT_EQ(copy.GetComponent<UiText>()->text(), "LEVEL 3");
    EXPECT_EQ(copy.GetComponent<UiText>()->color(), Color::Red());
    EXPECT_EQ(copy.GetComponent<UiText>()->fontSize(), 20);
    EXPECT_FLOAT_EQ(copy.GetComponent<UiSlider>()->maxValue(), 64);
    EXPECT_FLOAT_EQ(copy.GetComponent<UiSlider>()->value(), 12);
    EXPECT_TRUE(copy.GetComponent<UiSlider>()->wholeNumbers());
    EXPECT_EQ(copy.GetComponent<UiImage>()->material(), image.material());  // shared as given
    EXPECT_FLOAT_EQ(copy.GetComponent<UiImage>()->fillAmount(), 0.4f);
    EXPECT_EQ(copy.GetComponent<RectTransform>()->pivot(), glm::vec2(0, 1));
    EXPECT_EQ(copy.transform().localScale(), glm::vec3(2, 2, 1));
}

TEST_F(UiListBuilderTest, CopiesComeToLifeWithTheirSettingsInPlace) {
    scene.Load();
    GameObject& source = Element("badge", {100, 100}, {50, 50});
    // Set after the source has been added to a loaded scene, so 7 can reach the copy's
    // levelAtCreation only by cloning.
    source.AddComponent<Badge>().level = 7;

    GameObject& copy = UiListBuilder::Copy(source, &list);

    EXPECT_EQ(copy.GetComponent<Badge>()->levelAtCreation, 7);
}

TEST_F(UiListBuilderTest, ClearDestroysTheItems) {
    scene.Load();
    UiListBuilder builder(levelButton, list);
    builder.Build(2, {});
    std::size_t childrenWithItems = list.children().size();

    // The builder forgets its items at once. The parent's children are counted only after a frame,
    // so the test does not ask that the objects leave it immediately.
    builder.Clear();
    EXPECT_TRUE(builder.items().empty());
    scene.Frame(1.0 / 60);
    EXPECT_EQ(list.children().size(), childrenWithItems - 2);
}

TEST_F(UiListBuilderTest, RefusesAParentInsideTheTemplateOrAMissingTemplate) {
    auto log = LogCapture::Install();
    // The parent is the template's own picture, so each copy would land inside the tree being
    // copied.
    UiListBuilder inside(levelButton, *levelButton.children()[0]);
    EXPECT_EQ(inside.Add(), nullptr);

    scene.Load();
    UiListBuilder orphan(levelButton, list);
    // The builder outlives its template here, and Add must notice that and return null.
    scene.Destroy(levelButton);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(orphan.Add(), nullptr);
    EXPECT_EQ(log->Texts(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace engine

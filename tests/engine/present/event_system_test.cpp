/*
 * Finds which widget lies under a screen point and turns presses and releases into selection and
 * button clicks. Tests place elements in reference pixels, convert the points with Screen, and
 * either ask the event system directly or tap through the scene's input. A query takes the topmost
 * hit widget in draw order, and a press then belongs to the selectable on that widget's object or
 * on a parent. Clicks are collected by button name, so an empty list shows that a press was
 * swallowed.
 */
#include "engine/present/event_system.h"

#include <gtest/gtest.h>

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "tests/engine/present/ui_test_scene.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

// The scene comes from the UiTestScene base, which is built before the members here, so the event
// system reference can be taken from it in an initialiser.
class EventSystemTest : public ::testing::Test, public UiTestScene {
protected:
    // Puts an image and a button on one object, and both are widgets that can be hit. Tests that
    // count hits or disable the button rely on this pair.
    UiButton& Button(const std::string& name, glm::vec2 center, glm::vec2 size = {200, 100},
                     GameObject* parent = nullptr) {
        GameObject& object = Element(name, center, size, parent);
        object.AddComponent<UiImage>("button");
        auto& button = object.AddComponent<UiButton>();
        // The name is captured by value because the listener outlives this call.
        button.onClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // The button a tap at a reference position would click, by name ("none" for no button).
    std::string ButtonNameAt(glm::vec2 reference) const {
        UiButton* button = events.ButtonAt(Screen(reference));
        return button ? button->gameObject().name() : "none";
    }

    // A press and release at a reference position, through the scene's input.
    void Tap(glm::vec2 reference) {
        scene.input().PressPointer(Screen(reference));
        // A frame follows each half of the tap, so the press and the release arrive in separate
        // frames.
        scene.Frame(1.0 / 60);
        scene.input().ReleasePointer(Screen(reference));
        scene.Frame(1.0 / 60);
    }

    EventSystem& events = scene.GetSystem<EventSystem>();
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TapClicksTheButtonUnderThePointer) {
    Button("btnStore", {300, 300});
    Button("btnSkip", {800, 300});
    scene.Load();

    // Off centre but inside btnSkip, which spans x 700..900 and y 250..350.
    Tap({820, 320});
    Tap({500, 500});  // between the buttons

    EXPECT_EQ(clicks, std::vector<std::string>{"btnSkip"});
}

TEST_F(EventSystemTest, RectangleEdgesIncludeTheLowerLeftOnly) {
    Button("btn", {300, 300});  // 200 x 100: x 200..400, y 250..350
    scene.Load();
    EXPECT_NE(events.ButtonAt(Screen({200, 250})), nullptr);
    // The right and top edges are outside, so two buttons that share an edge are never both hit on
    // it.
    EXPECT_EQ(events.ButtonAt(Screen({400, 300})), nullptr);
    EXPECT_EQ(events.ButtonAt(Screen({300, 350})), nullptr);
}

TEST_F(EventSystemTest, TheLaterOfOverlappingWidgetsIsOnTop) {
    GameObject& panel = Element("panel", {540, 960}, {1080, 1920});
    Button("under", {500, 500}, {400, 400});
    Button("over", {550, 550}, {400, 400});
    Button("child", {300, 1500}, {200, 100}, &panel);  // child drawn after its parent
    // Added after the buttons exist, yet drawn below them: the order comes from the object's place
    // in the hierarchy, not from when the component was added.
    panel.AddComponent<UiImage>("backdrop");
    scene.Load();

    // Inside under (300..700) but left of over (350..750).
    EXPECT_EQ(ButtonNameAt({320, 320}), "under");
    EXPECT_EQ(ButtonNameAt({550, 550}), "over");
    EXPECT_EQ(ButtonNameAt({300, 1500}), "child");
    std::vector<UiWidget*> hits = events.RaycastAll(Screen({550, 550}));
    ASSERT_EQ(hits.size(), 5u);  // over's image and button, under's two, the backdrop
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->gameObject().name(), "over");
    EXPECT_EQ(&hits.back()->gameObject(), &panel);
}

TEST_F(EventSystemTest, CanvasSortingOrderBeatsHierarchyOrder) {
    Button("hudButton", {500, 500}, {400, 400});
    GameObject& popup = scene.CreateObject("Popup");  // a later canvas: on top by hierarchy
    auto& popupCanvas = popup.AddComponent<CanvasScaler>(glm::vec2(1080, 1920));
    Button("popupButton", {500, 500}, {400, 400}, &popup);
    scene.Load();

    EXPECT_EQ(ButtonNameAt({500, 500}), "popupButton");
    // The hierarchy still puts the popup later; its lower sorting order alone moves it underneath.
    popupCanvas.SetSortingOrder(-1);
    EXPECT_EQ(ButtonNameAt({500, 500}), "hudButton");
}

// The draw order is a walk of the tree, parents before children and siblings in turn: left, first,
// gone, last, right, moved. Each step below changes the tree and asks again, so an order
// remembered from an earlier query would fail.
TEST_F(EventSystemTest, DrawOrderFollowsTheHierarchyAsItNowStands) {
    GameObject& left = Element("left", {540, 960}, {1080, 1920});
    GameObject& right = Element("right", {540, 960}, {1080, 1920});
    Button("first", {500, 500}, {400, 400}, &left);
    Button("moved", {500, 500}, {400, 400}, &right);
    Button("gone", {500, 500}, {400, 400}, &left);
    Button("last", {500, 500}, {400, 400}, &left);
    GameObject& loose = scene.CreateObject("looseRoot");  // no canvas above: one unit a pixel
    loose.AddComponent<RectTransform>(glm::vec2(100, 100));
    loose.transform().SetPosition({60, 60, 0});
    loose.AddComponent<UiImage>("loose");
    scene.Load();

    // The right panel's child is drawn after everything under the left panel.
    EXPECT_EQ(ButtonNameAt({500, 500}), "moved");
    scene.Destroy(*scene.Find("moved"));
    // The frame lets the destruction take effect before the next query.
    scene.Frame(1.0 / 60);
    EXPECT_EQ(ButtonNameAt({500, 500}), "last");
    scene.Destroy(*scene.Find("last"));
    scene.Frame(1.0 / 60);
    EXPECT_EQ(ButtonNameAt({500, 500}), "gone") << "later than its remaining sibling";
    // Moving under the right panel puts it after everything on the left. No frame is run, so the
    // new order must hold at once.
    scene.Find("first")->SetParent(&right);
    EXPECT_EQ(ButtonNameAt({500, 500}), "first");
    scene.Find("first")->SetParent(&left);  // now after its old younger sibling
    EXPECT_EQ(ButtonNameAt({500, 500}), "first");
    scene.Find("gone")->SetParent(&right);
    // Leaving and coming back appends it as the last child, after first.
    scene.Find("gone")->SetParent(&left);
    EXPECT_EQ(ButtonNameAt({500, 500}), "gone");
    // A widget with no canvas above it is hit at one screen pixel a unit.
    UiWidget* top = events.RaycastTop({60, 60});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name(), "looseRoot");
}

TEST_F(EventSystemTest, ALabelPassesThePressToItsButton) {
    UiButton& button = Button("btnRateUs", {500, 500});
    // The label and the icon are children of the button, so both are drawn over it.
    Element("label", {500, 500}, {200, 100}, &button.gameObject()).AddComponent<UiText>("RATE");
    GameObject& icon = Element("icon", {500, 500}, {50, 50}, &button.gameObject());
    icon.AddComponent<UiImage>("star");
    scene.Load();

    UiWidget* top = events.RaycastTop(Screen({500, 500}));
    ASSERT_NE(top, nullptr);
    // The icon is the later sibling and hence on top. It has no button of its own, so the press
    // goes up to its parent.
    EXPECT_EQ(top->gameObject().name(), "icon");
    Tap({500, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"btnRateUs"});
}

TEST_F(EventSystemTest, AnImageOnTopBlocksTheButtonUnderIt) {
    Button("btnBack", {500, 500});
    // A sibling of the button, not a child: there is no button among its parents to pass the press
    // to, and it does not fall through to what lies below.
    Element("blocker", {500, 500}, {1080, 300}).AddComponent<UiImage>("dim");
    scene.Load();

    Tap({500, 500});
    EXPECT_TRUE(events.IsPointerOverUi(Screen({500, 500})));
    EXPECT_EQ(events.ButtonAt(Screen({500, 500})), nullptr);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ANonInteractableButtonOnTopTakesThePressAndDoesNothing) {
    Button("under", {500, 500});
    UiButton& greyed = Button("greyed", {500, 500});
    greyed.SetInteractable(false);
    scene.Load();

    // SelectableAt still finds the greyed button while ButtonAt finds none, which keeps the press
    // from reaching the button under it.
    EXPECT_EQ(events.SelectableAt(Screen({500, 500})), &greyed);
    EXPECT_EQ(events.ButtonAt(Screen({500, 500})), nullptr);
    Tap({500, 500});
    EXPECT_TRUE(clicks.empty());
    // A press on a non-interactable button does not select it either.
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    greyed.SetInteractable(true);
    Tap({500, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"greyed"});
}

TEST_F(EventSystemTest, ADisabledButtonLeavesItsImageAPlainBlocker) {
    Button("under", {500, 500});
    UiButton& off = Button("off", {500, 500});
    scene.Load();
    // Unlike a non-interactable button, a disabled one is no longer found as a selectable, but its
    // image still stops the press.
    off.SetEnabled(false);

    EXPECT_TRUE(events.IsPointerOverUi(Screen({500, 500})));
    EXPECT_EQ(events.SelectableAt(Screen({500, 500})), nullptr);
    Tap({500, 500});
    EXPECT_TRUE(clicks.empty());
}

// Each element sits at its own height and is ruled out for one reason: inactive object, disabled
// components, not a raycast target, scaled to nothing, or no widget at all.
TEST_F(EventSystemTest, HiddenDisabledAndNonTargetWidgetsAreNotHit) {
    UiButton& hidden = Button("hidden", {500, 500});
    UiButton& disabled = Button("disabled", {500, 800});
    GameObject& picture = Element("picture", {500, 1100}, {200, 100});
    picture.AddComponent<UiImage>("level").SetRaycastTarget(false);
    GameObject& scaledAway = Element("scaledAway", {500, 1400}, {200, 100});
    scaledAway.AddComponent<UiImage>("combo");
    scaledAway.transform().SetLocalScale(glm::vec3(0));
    Element("bare", {500, 1700}, {200, 100});
    scene.Load();
    hidden.gameObject().SetActive(false);
    // The image has to go as well as the button, since an enabled image alone would still block.
    for (auto* image : disabled.gameObject().GetComponents<UiImage>()) image->SetEnabled(false);
    disabled.SetEnabled(false);

    for (float y : {500.0f, 800.0f, 1100.0f, 1400.0f, 1700.0f})
        EXPECT_FALSE(events.IsPointerOverUi(Screen({500, y}))) << "y " << y;
}

// A click needs the release on the same button as the press, and that button must still be
// interactable at the release. The second press breaks only the latter rule.
TEST_F(EventSystemTest, ReleasingAwayFromThePressedButtonDoesNotClick) {
    Button("btnHome", {300, 300});
    Button("btnGetNow", {800, 300});
    scene.Load();

    events.PointerDown(Screen({300, 300}));
    events.PointerUp(Screen({800, 300}));
    events.PointerDown(Screen({800, 300}));
    scene.Find("btnGetNow")->GetComponent<UiButton>()->SetInteractable(false);
    events.PointerUp(Screen({800, 300}));

    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, PressSelectsAndNamesTheElement) {
    Button("btnClaimColor", {300, 300});
    GameObject& bar = Element("ProgressSlider", {540, 1800}, {800, 40});
    // A slider can be selected like a button, so selection is not tied to clicks.
    bar.AddComponent<UiSlider>();
    scene.Load();
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events.currentSelectedName(), "");

    Tap({300, 300});
    EXPECT_EQ(events.currentSelectedName(), "btnClaimColor");
    // The selection stays after the release and the click.
    EXPECT_EQ(events.currentSelectedGameObject(), scene.Find("btnClaimColor"));

    Tap({540, 1800});
    EXPECT_EQ(events.currentSelectedName(), "ProgressSlider");
    // A press on empty space clears the selection instead of keeping the old one.
    Tap({540, 900});  // on nothing
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ADestroyedSelectionReadsAsNone) {
    UiButton& button = Button("btnSkip", {300, 300});
    scene.Load();
    Tap({300, 300});
    scene.Destroy(button.gameObject());
    // Once the object is gone, the selection reads as null rather than pointing at it.
    scene.Frame(1.0 / 60);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events.currentSelectedName(), "");
}

TEST_F(EventSystemTest, PointerOverUiUsesTheScenePointer) {
    Button("btn", {300, 300});
    scene.Load();
    // Moving is enough: no press and no frame are needed for the query to see the new position.
    scene.input().MovePointer(Screen({300, 300}));
    EXPECT_TRUE(events.IsPointerOverUi());
    scene.input().MovePointer(Screen({700, 1200}));
    EXPECT_FALSE(events.IsPointerOverUi());
}

// The point (150, 150) is reference (300, 300) at half scale, inside the button, but at full scale
// it lies left of x 200. Hit areas must therefore follow the current screen size.
TEST_F(EventSystemTest, ScreenSizeChangesMoveTheHitArea) {
    Button("btn", {300, 300});  // reference x 200..400
    scene.Load();
    EXPECT_NE(events.ButtonAt({150, 150}), nullptr);
    scene.input().SetScreenSize(1080, 1920);  // now one screen pixel per reference pixel
    EXPECT_EQ(events.ButtonAt({150, 150}), nullptr);
    EXPECT_NE(events.ButtonAt({300, 300}), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Checks how a UiButton's click reaches its listeners and then the scene's EventSystem, and which
 * states refuse it. Listeners append to a shared list of calls, so one comparison shows both who
 * ran and in what order. Click returns whether the click was accepted, and a refused click reaches
 * neither the button's listeners nor the event system.
 */
#include "engine/present/ui_button.h"

#include <gtest/gtest.h>

#include "engine/present/event_system.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Member order matters: the object and the button are made from the scene while the fixture is
// constructed, so they already exist when SetUp loads it.
class UiButtonTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Load(); }

    Scene scene;
    GameObject& object = scene.CreateObject("btnNextLevel");
    UiButton& button = object.AddComponent<UiButton>();
    std::vector<std::string> calls;
};

TEST_F(UiButtonTest, ClickCallsListenersInTheOrderAdded) {
    button.onClick().AddListener([&] { calls.push_back("first"); });
    button.onClick().AddListener([&] { calls.push_back("second"); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(UiButtonTest, RemovedListenersAreNotCalled) {
    ListenerId first = button.onClick().AddListener([&] { calls.push_back("first"); });
    button.onClick().AddListener([&] { calls.push_back("second"); });
    button.onClick().RemoveListener(first);
    button.Click();
    button.onClick().RemoveAllListeners();
    button.Click();
    // A single entry proves two things: the first click skipped the removed listener, and the
    // second found none left.
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(UiButtonTest, AListenerMayRewireTheButtonWhileItRuns) {
    // Captured by reference, because the id is known only once the second listener is added, after
    // the lambda that removes it.
    ListenerId second = 0;
    button.onClick().AddListener([&] {
        calls.push_back("first");
        button.onClick().RemoveListener(second);
        button.onClick().AddListener([&] { calls.push_back("added"); });
    });
    second = button.onClick().AddListener([&] { calls.push_back("second"); });
    button.Click();
    // Changes apply at different times: a listener removed during a click is skipped in that same
    // click, while one added during it waits for the next.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    button.onClick().RemoveAllListeners();
    // Here the running listener removes itself along with the rest of the list.
    button.onClick().AddListener([&] { button.onClick().RemoveAllListeners(); });
    button.Click();
    EXPECT_EQ(button.onClick().listenerCount(), 0u);
}

// Interactable, active object and enabled component are switched off one at a time, so each is
// shown to block a click alone. The single recorded call comes from the last click.
TEST_F(UiButtonTest, OnlyAnInteractableShownButtonClicks) {
    button.onClick().AddListener([&] { calls.push_back("click"); });
    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.SetInteractable(true);
    object.SetActive(false);
    EXPECT_FALSE(button.Click());
    object.SetActive(true);
    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    button.SetEnabled(true);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, std::vector<std::string>{"click"});
}

TEST_F(UiButtonTest, TheEventSystemHearsEveryClickAfterTheButtonsOwnListeners) {
    GameObject& other = scene.CreateObject("btnStore");
    UiButton& store = other.AddComponent<UiButton>();
    std::vector<std::string> heard;
    // The handler reads the last own call at the moment it runs, so "nothing" would show that it
    // ran before the button's listeners.
    scene.GetSystem<EventSystem>().onButtonClicked().AddListener([&](UiButton& clicked) {
        heard.push_back(clicked.gameObject().name() + " after " +
                        (calls.empty() ? "nothing" : calls.back()));
    });
    button.onClick().AddListener([&] { calls.push_back("own listener"); });
    button.Click();
    store.Click();
    button.SetInteractable(false);
    button.Click();
    // The store button has no listener of its own; its entry repeats the call left by the first
    // button. The third click is refused, so it adds no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"btnNextLevel after own listener",
                                               "btnStore after own listener"}));
}

}  // namespace
}  // namespace engine

/*
 * Tests four small interface behaviours on a bare scene stepped by hand in frames of 0.01 s: a
 * shine that follows game time, a picture-by-picture animation, a control that hides a panel, and
 * a button that opens web addresses. Each group creates its objects, sets their fields, loads the
 * scene and then runs frames or fires clicks. Results are read from materials, images, active
 * flags, the captured log or a recorder that takes the place of the platform's address opener.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/url_opening.h"
#include "engine/log/log.h"
#include "engine/present/material.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ui/behaviours/close_ui.h"
#include "game/ui/behaviours/shine_ui_anim.h"
#include "game/ui/behaviours/ui_sprite_animator.h"
#include "game/ui/behaviours/url_button.h"

namespace {

// Half of the 0.02 s an animation step takes, so a test can look between two steps.
constexpr double kFrame = 0.01;

// Captures the log for the length of one test and owns the scene. TearDown removes the capture
// before the members, the scene among them, are destroyed.
struct BehavioursTest : ::testing::Test {
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    engine::Scene scene;
    void TearDown() override { log->Uninstall(); }

    void RunFor(double seconds) {
        // The added half rounds to the nearest whole frame, since a quotient such as 1.5 / 0.01
        // may land just below 150 and lose a frame in the cast.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int k = 0; k < frames; ++k) scene.Frame(kFrame);
    }
};

// --- the shine ---

TEST_F(BehavioursTest, TheShineParameterIsGameTimeTimesSpeedAroundTwo) {
    struct Case {
        double time;
        float speed, expected;
    };
    // The expected value is time times speed, less whole twos: 2.5 s at speed 1 gives 0.5, 1.5 s
    // at speed 2 gives 3 and so 1, and 3.25 s at speed 0.5 stays at 1.625.
    for (Case c : {Case{1.5, 1, 1.5f}, Case{2.5, 1, 0.5f}, Case{0, 1, 0}, Case{1.5, 2, 1.0f},
                   Case{3.25, 0.5f, 1.625f}})
        EXPECT_NEAR(game::ShineUIAnim::ShineAt(c.time, c.speed), c.expected, 1e-5)
            << "at " << c.time << " s, speed " << c.speed;
}

TEST_F(BehavioursTest, ImagesSharingSurfaceSettingsShineInStepOnTheGameClock) {
    // Both images write to this one material. If each added its own frame time to the value, 1.5 s
    // would give 3, which wraps to 1. Setting it from the game clock gives 1.5 however many images
    // share it.
    auto shared = std::make_shared<engine::Material>("ButtonShine");
    engine::GameObject& play = scene.CreateObject("Play");
    play.AddComponent<engine::UiImage>("rounded").SetMaterial(shared);
    play.AddComponent<game::ShineUIAnim>();
    engine::GameObject& claim = scene.CreateObject("Claim");
    claim.AddComponent<engine::UiImage>("rounded").SetMaterial(shared);
    claim.AddComponent<game::ShineUIAnim>();
    scene.Load();
    RunFor(1.5);
    const int id = game::ShineUIAnim::ShineLocation();
    EXPECT_NEAR(shared->GetFloat(id), 1.5f, 0.02f);
    RunFor(1.0);
    // After 2.5 s in all the value has wrapped past 2 to 0.5. The tolerance allows for two frames.
    EXPECT_NEAR(shared->GetFloat(id), 0.5f, 0.02f);
    EXPECT_EQ(id, engine::Material::PropertyToId("_ShineLocation"));
}

// --- the frame animation ---

struct FramesTest : BehavioursTest {
    // Starts with the picture "still", which is not among the animation's three, so the first step
    // is visible as a change.
    engine::GameObject& object = scene.CreateObject("Coin");
    engine::UiImage& image = object.AddComponent<engine::UiImage>("still");
    game::UISpriteAnimator& frames = object.AddComponent<game::UISpriteAnimator>();
    std::vector<std::string> seen;

    FramesTest() {
        frames.m_Image = &image;
        frames.m_SpriteArray = {"f0", "f1", "f2"};
    }
    // Runs frames one by one for the time, noting every picture change.
    void Watch(double seconds) {
        const int count = static_cast<int>(seconds / kFrame + 0.5);
        for (int k = 0; k < count; ++k) {
            // Only a change of picture is noted. A step that sets the picture already shown leaves
            // no entry, which the re-enabling test relies on.
            const std::string before = image.sprite();
            scene.Frame(kFrame);
            if (image.sprite() != before) seen.push_back(image.sprite());
        }
    }
};

TEST_F(FramesTest, ANonLoopingAnimationShowsEachFrameOnceAndEndsOnItsLast) {
    frames.loop = false;
    scene.Load();
    Watch(0.01);
    EXPECT_EQ(image.sprite(), "still") << "the first frame waits m_Speed";
    Watch(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2"}));
    EXPECT_EQ(image.sprite(), "f2");
    EXPECT_TRUE(frames.IsDone);
    // The index ends one past the last picture, 3 for three pictures, while the image keeps
    // showing the last one.
    EXPECT_EQ(frames.m_IndexSprite, 3);
}

TEST_F(FramesTest, ReEnablingAFinishedAnimationEndsItAgainOnItsLastFrame) {
    frames.loop = false;
    scene.Load();
    Watch(0.2);
    ASSERT_TRUE(frames.IsDone);
    // Switching off and on starts the animation again but leaves the index past the end. The next
    // step finds nothing to show, so it reports done again without changing the picture.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(frames.IsDone) << "enabling starts a step";
    seen.clear();
    Watch(0.05);
    EXPECT_TRUE(frames.IsDone);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(image.sprite(), "f2");
}

TEST_F(FramesTest, ALoopingAnimationStartsOverAndStopsAfterOneMoreFrame) {
    scene.Load();
    Watch(0.095);  // four steps of 0.02 s, and a part
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f0"}));
    // Stopping does not cancel the step already waiting. That step still shows f1, and no other
    // follows it.
    frames.StopUIAnim();
    Watch(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f0", "f1"}))
        << "the step already waiting shows one more frame";
}

TEST_F(FramesTest, DisablingHoldsTheIndexAndASecondStartDoublesThePace) {
    // Eight pictures keep the index from reaching the end: it goes to 2, then 3, and four more
    // pictures bring it only to 7.
    frames.m_SpriteArray = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7"};
    scene.Load();
    Watch(0.045);
    ASSERT_EQ(frames.m_IndexSprite, 2);
    object.SetActive(false);
    Watch(0.1);
    EXPECT_EQ(frames.m_IndexSprite, 2) << "no step runs while disabled";
    object.SetActive(true);
    Watch(0.025);
    EXPECT_EQ(frames.m_IndexSprite, 3) << "it continues where it was";
    // Starting while a chain of steps is running adds a second chain on the same index. In 0.04 s
    // each chain takes two steps, which makes four changes.
    frames.StartUIAnim();
    seen.clear();
    Watch(0.04);
    EXPECT_EQ(seen.size(), 4u) << "two chains of steps, each showing a frame every 0.02 s";
}

// --- the close control ---

TEST_F(BehavioursTest, TheCloseControlHidesItsPanel) {
    engine::GameObject& panel = scene.CreateObject("Panel");
    // The control is a child of the panel it closes, so the click switches off its own parent.
    engine::GameObject& close = scene.CreateObject("Close", &panel);
    auto& button = close.AddComponent<engine::UiButton>();
    close.AddComponent<game::CloseUI>().closeOnClickPanel = &panel;
    scene.Load();
    scene.Frame(kFrame);
    ASSERT_TRUE(panel.activeSelf());
    button.onClick().Invoke();
    EXPECT_FALSE(panel.activeSelf());
}

// --- the link button ---

struct LinkTest : BehavioursTest {
    engine::GameObject& object = scene.CreateObject("Link");
    engine::UiButton& button = object.AddComponent<engine::UiButton>();
    game::URLButton& link = object.AddComponent<game::URLButton>();
    std::shared_ptr<engine::UrlRecorder> opener = std::make_shared<engine::UrlRecorder>();

    LinkTest() {
        // The recorder is put in before anything can be clicked, so the tests note the addresses
        // and open no browser.
        scene.GetSystem<engine::UrlOpening>().SetOpener(opener);
        scene.Load();
        scene.Frame(kFrame);
    }
};

TEST_F(LinkTest, AClickOpensAWebAddressThroughThePlatform) {
    // The upper-case row shows that the scheme is matched without regard to case and that the
    // address is handed on as written, not lowered.
    for (const char* address :
         {"https://beads-game.app/privacy", "http://example.org/a?b=c", "HTTPS://EXAMPLE.ORG"}) {
        // The address is changed between clicks on the same component, so it has to be read at the
        // click and not kept from the start.
        link.url = address;
        button.onClick().Invoke();
        ASSERT_FALSE(opener->opened().empty());
        EXPECT_EQ(opener->opened().back(), address);
    }
    EXPECT_EQ(opener->opened().size(), 3u);
}

TEST_F(LinkTest, AnyOtherAddressIsRefusedWithALineAndNothingOpens) {
    // Covers other schemes, a missing scheme, a scheme with no host after it, a space inside the
    // address, and "httpsx", which a mere comparison of the first letters would let through.
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:someone@example.org",
          "ftp://example.org/", "intent://scan/#Intent;end", "https://", "", "example.org",
          "https://example.org/a b", "httpsx://example.org"}) {
        // Each address needs its own line, so the lines of the rows before are dropped.
        log->Clear();
        link.url = address;
        link.Click();
        EXPECT_TRUE(log->Contains(std::string("URLButton: refused to open \"") + address +
                                  "\": only http and https addresses are opened"))
            << address;
    }
    EXPECT_TRUE(opener->opened().empty());
}

}  // namespace

/*
 * Checks how a Singleton finds, makes, registers and replaces its component. The tests either
 * place components by hand or ask for Instance(), then let the scene load and run a frame, which
 * is when creation steps, start steps and pending destruction have taken effect. The manager
 * classes differ in their creation step and options, so each test picks the one whose behaviour it
 * needs. The registration is static and outlives a single access, which is why several tests check
 * what happens to it once its component is destroyed.
 */
#include "game/shared/singleton.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace game {
// Test managers, one per registration style.
class SampleManager : public Singleton<SampleManager> {
public:
    int creations = 0;
    void OnCreate() override {
        // The base step does the registering and removes duplicates; a manager that overrides
        // OnCreate without this call gets neither from the load.
        Singleton::OnCreate();
        ++creations;
    }
};
// Counts its hooks, to show when each runs.
class CountingManager : public Singleton<CountingManager> {
public:
    int creations = 0;
    int starts = 0;
    // Starts as true so that a false can only mean the creation step ran and found the scene not
    // yet loaded.
    bool sceneLoadedAtCreation = true;
    void OnCreate() override {
        Singleton::OnCreate();
        ++creations;
        sceneLoadedAtCreation = scene().isLoaded();
    }
    void OnStart() override { ++starts; }
};
// A manager with the options of the ad manager and the logging hub.
class QuietManager
    : public Singleton<QuietManager, SingletonOptions{.logDuplicate = false, .persistent = false}> {
};
// Has its own creation step only, so it is registered by lookup alone.
class LookupOnlyManager : public Singleton<LookupOnlyManager> {
public:
    // Leaves out the base step on purpose, so loading the scene neither registers the component
    // nor makes its object persistent.
    void OnCreate() override {}
};
}  // namespace game

using namespace game;

struct SingletonTest : ::testing::Test {
    // Declared before the scene, so the capture is in place before the scene is built.
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    engine::Scene scene;
    void TearDown() override { log->Uninstall(); }
};

TEST_F(SingletonTest, AccessWithoutAComponentMakesOneOnAnObjectNamedAfterTheClass) {
    scene.Load();
    SampleManager& first = SampleManager::Instance();
    EXPECT_EQ(first.gameObject().name(), "SampleManager");
    EXPECT_EQ(first.creations, 1) << "its creation step runs at once";
    EXPECT_EQ(&SampleManager::Instance(), &first);
    EXPECT_EQ(scene.objects().size(), 1u);
}

TEST_F(SingletonTest, SecondComponentLogsClassNameDestroyedAndItsObjectGoes) {
    auto& first = scene.CreateObject("first").AddComponent<SampleManager>();
    auto& second = scene.CreateObject("second").AddComponent<SampleManager>();
    // The object is gone by the time of the check, so it is held through a reference that then
    // tests false; a plain pointer would dangle.
    engine::ObjectRef secondObject(&second.gameObject());
    scene.Load();
    scene.Frame(0.02);
    EXPECT_EQ(&SampleManager::Instance(), &first);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"SampleManagerDestroyed"}));
    EXPECT_TRUE(first.gameObject().persistent());
}

TEST_F(SingletonTest, ComponentFoundByLookupBeforeItsCreationKeepsItsRegistration) {
    auto& placed = scene.CreateObject("placed").AddComponent<SampleManager>();
    // The lookup registers the component before its OnCreate has run. When the load then runs that
    // step, it must recognise itself as the registered one; taken for a duplicate, it would be
    // destroyed and logged.
    EXPECT_EQ(&SampleManager::Instance(), &placed) << "found in the scene before the load";
    scene.Load();
    scene.Frame(0.02);
    EXPECT_EQ(&SampleManager::Instance(), &placed);
    EXPECT_FALSE(placed.gameObject().isDestroyPending());
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(SingletonTest, DestroyedInstanceIsLookedUpOrMadeAgain) {
    scene.Load();
    SampleManager& first = SampleManager::Instance();
    scene.Destroy(first.gameObject());
    scene.Frame(0.02);
    SampleManager& again = SampleManager::Instance();
    // The first component no longer exists here, so comparing addresses would prove nothing: the
    // new one may reuse the same memory.
    EXPECT_NE(again.serial(), 0u);
    EXPECT_EQ(scene.objects().size(), 1u);
    EXPECT_EQ(again.gameObject().name(), "SampleManager");
}

TEST_F(SingletonTest, OwnCreationStepOnlyMeansRegisteredByLookupAndNotPersistent) {
    auto& placed = scene.CreateObject("placed").AddComponent<LookupOnlyManager>();
    scene.Load();
    // Asked before Instance(), whose lookup would register the component and hide what the load
    // alone did.
    EXPECT_FALSE(LookupOnlyManager::HasInstance());
    EXPECT_EQ(&LookupOnlyManager::Instance(), &placed);
    EXPECT_FALSE(placed.gameObject().persistent());
}

TEST_F(SingletonTest, InactiveComponentIsNotFoundByLookup) {
    auto& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<LookupOnlyManager>();
    hidden.SetActive(false);
    scene.Load();
    EXPECT_NE(&LookupOnlyManager::Instance().gameObject(), &hidden);
}

TEST_F(SingletonTest, AccessBeforeTheSceneLoadsRunsTheNewComponentsCreationAtOnceAndOnlyOnce) {
    CountingManager& made = CountingManager::Instance();
    EXPECT_EQ(made.creations, 1) << "set up at once, before the load";
    EXPECT_FALSE(made.sceneLoadedAtCreation);
    EXPECT_EQ(made.starts, 0);
    scene.Load();
    scene.Frame(0.02);
    EXPECT_EQ(made.creations, 1) << "the load does not create it again";
    EXPECT_EQ(made.starts, 1) << "its start step follows as usual";
    EXPECT_EQ(&CountingManager::Instance(), &made);
}

TEST_F(SingletonTest, AnInstanceDestroyedThisFrameIsNeverReturned) {
    scene.Load();
    CountingManager& first = CountingManager::Instance();
    scene.Destroy(first.gameObject());
    CountingManager& again = CountingManager::Instance();
    EXPECT_NE(&again, &first) << "its object is marked and goes at the end of the frame";
    EXPECT_FALSE(again.gameObject().isDestroyPending());
    scene.Frame(0.02);
    // The old component has gone by now, and its removal must not clear the registration that
    // already belongs to its successor.
    EXPECT_EQ(&CountingManager::Instance(), &again);
}

TEST_F(SingletonTest, AnInstanceWhoseComponentAloneWasDestroyedIsNeverReturned) {
    scene.Load();
    CountingManager& first = CountingManager::Instance();
    // Only the component is destroyed below, so its object stays in the scene and can still be
    // compared with the new instance's object.
    engine::GameObject& object = first.gameObject();
    scene.Destroy(first);
    CountingManager& again = CountingManager::Instance();
    EXPECT_NE(&again.gameObject(), &object);
}

TEST_F(SingletonTest, InstanceInAGivenSceneLooksThere) {
    engine::Scene other;
    other.Load();
    scene.Load();
    CountingManager& here = CountingManager::Instance(scene);
    EXPECT_EQ(&here.scene(), &scene);
    // An instance in the first scene is already registered at this point, so the scene passed in
    // has to outrank the registration.
    CountingManager& there = CountingManager::Instance(other);
    EXPECT_EQ(&there.scene(), &other);
}

TEST_F(SingletonTest, QuietOptionsRemoveADuplicateWithoutALineAndKeepTheObjectSceneBound) {
    auto& first = scene.CreateObject("first").AddComponent<QuietManager>();
    auto& second = scene.CreateObject("second").AddComponent<QuietManager>();
    engine::ObjectRef secondObject(&second.gameObject());
    scene.Load();
    scene.Frame(0.02);
    // Reads the registration directly, because Instance() could look up or make a component and so
    // hide a missing one.
    EXPECT_EQ(QuietManager::instance.Get(), &first);
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(log->Texts().empty());
    EXPECT_FALSE(first.gameObject().persistent());
}

/*
 * Implements the LevelFlow interface with plain members and no game rules. The part under test
 * reads through the sinks that the overrides hand out, while the test writes the members behind
 * them, directly or through Enter. In the other direction, what the part asks of the flow is
 * appended as text to `requests` and moves no level state, so a test compares that list and then
 * sets whatever state should follow. Questions about the level are answered from settable fields
 * or with constants.
 */
#pragma once
// A level flow for tests of the parts that read one: it owns every published value and event,
// so a test sets and emits what the real flow would, and counts the requests it gets.

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/event_stream.h"
#include "engine/reactive/observable_value.h"
#include "game/flow/level_flow.h"

namespace testing_support {

class StandInLevelFlow : public game::LevelFlow {
public:
    engine::ObservableValue<game::Enums::LevelState> levelState{game::Enums::LevelState::pause};
    engine::ObservableValue<int> index{0};
    // Starts at the 3 that defaultHealth answers. AddHealth records its request without changing
    // this value, so a test that needs another health sets it here.
    engine::ObservableValue<int> healthValue{3};
    engine::ObservableValue<bool> sound{true};
    engine::ObservableValue<bool> haptics{true};
    engine::ObservableValue<int> combo{0};
    engine::EventStream<bool> comboEnd;
    engine::EventStream<int> laid;
    engine::EventStream<int> wrong;
    engine::EventStream<game::StageEnd> stageEnd;
    engine::EventStream<int> started;
    engine::EventStream<game::LevelEnd> ended;
    // Empty until a test fills it, and currentLevel then answers that there is no level.
    std::optional<game::PlayedLevel> played;
    // Independent of `pictures`: by default the catalogue has one level, and that level has no
    // picture.
    int catalogueSize = 1;
    // The catalogue's pictures by position (none beyond the list).
    std::vector<game::LevelImage> pictures;
    // The requests, in order, by name ("StartGame", "AddHealth 2", ...).
    std::vector<std::string> requests;

    // The level at `level` enters `entered`, fresh: from "restart", so the state is new even
    // when it is the one before.
    void Enter(int level, game::Enums::LevelState entered) {
        levelState.SetValue(game::Enums::LevelState::restart);
        // The index changes while the state is still restart, so an observer that reacts to the
        // entered state already finds the new index. Enter(4, pause) publishes restart, then 4,
        // then pause.
        index.SetValue(level);
        levelState.SetValue(entered);
    }

    // Each call makes a new sink over the same member, so readers that ask at different times
    // still follow the one value a test sets.
    game::Sink<game::Enums::LevelState> state() override { return game::Sink(levelState); }
    game::Sink<int> levelIndex() override { return game::Sink(index); }
    game::Sink<int> health() override { return game::Sink(healthValue); }
    game::Sink<bool> soundOn() override { return game::Sink(sound); }
    game::Sink<bool> hapticsOn() override { return game::Sink(haptics); }
    game::Sink<int> comboCount() override { return game::Sink(combo); }
    game::EventSink<bool> comboEnded() override { return game::EventSink(comboEnd); }
    game::EventSink<int> beadLaid() override { return game::EventSink(laid); }
    game::EventSink<int> wrongBead() override { return game::EventSink(wrong); }
    game::EventSink<game::StageEnd> stageEnded() override { return game::EventSink(stageEnd); }
    game::EventSink<int> levelStarted() override { return game::EventSink(started); }
    game::EventSink<game::LevelEnd> levelEnded() override { return game::EventSink(ended); }

    std::optional<game::PlayedLevel> currentLevel() const override { return played; }
    int levelCount() const override { return catalogueSize; }
    // Stays 0 whatever `index` holds, so a test cannot expect it to follow Enter.
    int realLevel() const override { return 0; }
    std::optional<std::vector<engine::Color>> LevelColours(int) const override {
        return std::nullopt;
    }
    std::optional<game::LevelImage> LevelPicture(int position) const override {
        // A negative position is turned away before the cast to size_t, which would make it a huge
        // index. With two pictures, 0 and 1 give one, while -1 and 2 give none.
        if (position < 0 || position >= static_cast<int>(pictures.size())) return std::nullopt;
        return pictures[static_cast<std::size_t>(position)];
    }
    int beadsOnBoard() const override { return 0; }
    std::optional<game::Pools> activeBeadPool() const override { return std::nullopt; }
    int defaultHealth() const override { return 3; }
    int minComboCount() const override { return 7; }

    // Leaves levelState as it was; a test that wants the level to run calls Enter itself.
    void StartGame() override { requests.push_back("StartGame"); }
    void StartLevel(int levelIndex) override {
        requests.push_back("StartLevel " + std::to_string(levelIndex));
    }
    // The flag is written out as a word, so an expected list shows a pass or a fail without a bare
    // true or false.
    void EndGame(bool isPass) override { requests.push_back(isPass ? "EndGame pass" : "EndGame fail"); }
    void Restart() override { requests.push_back("Restart"); }
    void SkipLevel() override { requests.push_back("SkipLevel"); }
    void StartNextLevel() override { requests.push_back("StartNextLevel"); }
    void StartNextStage() override { requests.push_back("StartNextStage"); }
    void EndLevel() override { requests.push_back("EndLevel"); }
    void StepBack(bool allSteps) override { requests.push_back(allSteps ? "StepBack all" : "StepBack"); }
    void GiveSecondChance() override { requests.push_back("GiveSecondChance"); }
    // The amount is part of the text, so a prize of one heart is found as "AddHealth 1" and a
    // wrong amount fails the comparison.
    void AddHealth(int amount) override { requests.push_back("AddHealth " + std::to_string(amount)); }
    void ChangeBeadShape(game::Pools pool) override {
        requests.push_back("ChangeBeadShape " + game::ToString(pool));
    }
    // Unlike the requests above, this and SetHaptics take effect at once through their values and
    // add nothing to `requests`, so a test checks the value instead.
    void SetSound(bool on) override { sound.SetValue(on); }
    void SetHaptics(bool on) override { haptics.SetValue(on); }
    void ShowPassedBoard(const std::string& paperState) override {
        requests.push_back("ShowPassedBoard " + paperState);
    }
    void PlayLevelCompleteParticle() override { requests.push_back("PlayLevelCompleteParticle"); }
};

}  // namespace testing_support

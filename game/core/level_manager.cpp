#include "game/core/level_manager.h"

#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "game/core/board_framing.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/flow/wiring.h"
#include "game/core/start_board.h"
#include "game/shared/saturating_count.h"

namespace game {

void LevelManager::SetDefaultVariables() {
    currentLevelIndex.SetValue(StoredKeys::kLevel.Read(scene().prefs()));
}

int LevelManager::realLevel() const {
    int count = static_cast<int>(levels.size());
    if (count == 0) return 0;
    // A stored index is never negative in play; a tampered one still maps into the catalogue.
    int position = currentLevelIndex.Value() % count;
    // The C++ remainder keeps the sign of the dividend, so a negative result is shifted up by one
    // catalogue length. With 10 levels, index 23 gives 3, and index -3 gives -3, which becomes 7.
    return position < 0 ? position + count : position;
}

// The result can be null even with a filled catalogue, when the entry's reference no longer
// resolves, so callers test it.
Level* LevelManager::currentLevel() const {
    if (levels.empty()) return nullptr;
    return levels[realLevel()].Get();
}

void LevelManager::OnStart() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    subscriptions_.Add(game->levelState.Subscribe([this](const Enums::LevelState& state) {
        if (state == Enums::LevelState::pause) ShowStartBoard();
    }));
}

bool LevelManager::AnyLevelShown() const {
    for (const engine::ComponentRef<Level>& entry : levels)
        if (const Level* level = entry.Get(); level && level->gameObject().activeSelf()) return true;
    return false;
}

void LevelManager::ShowStartBoard() {
    Level* level = currentLevel();
    // A board built for the next level already stands ready.
    StartBoard* board = _startBoard.Get();
    if (!level || !board) return;
    // The start screen shows the board alone: no dispenser, guide, buttons or finger of play
    // (they come back when the level starts).
    SetShown(colorButtonsRoot, false);
    if (paperAnimator) paperAnimator->gameObject().SetActive(false);
    level->ShowDispenser(false);
    BoardFraming* framing = _boardFraming.Get();
    if (framing) framing->SetStartScreen(true);
    if (AnyLevelShown()) return;
    board->Show(*level);
    if (framing) framing->Frame(level->levelImage.width, level->levelImage.height);
}

void LevelManager::FrameShownBoard() {
    if (BoardFraming* framing = _boardFraming.Get()) framing->FrameShownBoard();
}

void LevelManager::StartLevel() {
    Level* level = currentLevel();
    if (!level) {
        engine::Log::Error("The level catalogue is empty: no level can be started");
        return;
    }
    if (StartBoard* board = _startBoard.Get()) board->Hide();
    SetShown(colorButtonsRoot, true);
    engine::Log::Info("Start Level");
    if (paperAnimator) paperAnimator->gameObject().SetActive(false);
    level->gameObject().SetActive(true);
    StoredKeys::kLevel.Write(scene().prefs(), currentLevelIndex.Value());
    level->StartLevel();
    if (BoardFraming* framing = _boardFraming.Get()) framing->SetStartScreen(false);
    FrameShownBoard();
    onLevelStarted.Emit(currentLevelIndex.Value());
}

void LevelManager::EndLevel() {
    ClearLevel();
    if (Level* level = currentLevel()) level->EndLevel();
}

void LevelManager::EndShownLevels() {
    bool cleared = false;
    for (const engine::ComponentRef<Level>& entry : levels) {
        Level* level = entry.Get();
        if (!level || !level->gameObject().activeSelf()) continue;
        // The pools are shared by all levels, so one cleanup before the first shown level ends is
        // enough. With no level shown, nothing is touched.
        if (!cleared) ClearLevel();
        cleared = true;
        level->EndLevel();
    }
}

void LevelManager::RestartLevel() {
    EndLevel();
    StartLevel();
}

void LevelManager::StartNextLevel() {
    EndLevel();
    AdvanceIndex();
    StartLevel();
}

void LevelManager::SkipLevel() {
    EndLevel();
    AdvanceIndex();
}

void LevelManager::AdvanceIndex() {
    int index = currentLevelIndex.Value();
    if (index >= kCountLimit)
        engine::Log::Warning("The level index is at its limit " + std::to_string(index) +
                             " and does not advance");
    currentLevelIndex.SetValue(SaturatingIncrement(index));
}

void LevelManager::ClearLevel() {
    scene().GetSystem<engine::ObjectPool>().CleanUp();
}

void LevelManager::StartNextStage() {
    auto step = [self = engine::ComponentRef<LevelManager>(this)] {
        if (LevelManager* manager = self.Get()) manager->BeginIronStage();
    };
    if (AdGate* gate = _adSettings.Get()) {
        gate->Pass(AdPlacement::StageEndAfter, true, std::move(step));
        return;
    }
    Unwired("LevelManager", "_adSettings", "going on without an interstitial");
    step();
}

void LevelManager::BeginIronStage() {
    // The stage is the ironing one before play resumes, so that whatever reacts to the level
    // state's start (the screen's undo control and bar) sees which stage starts.
    if (Level* level = currentLevel()) level->StartIronStage();
    if (GameManager* game = _gameManager.Get()) game->BeginNextStage();
    // Each ironing starts with the iron at rest over the board's near edge, wherever the last
    // one left it.
    if (const BoardFraming* framing = _boardFraming.Get(); framing && ironAnimator)
        ironAnimator->transform().SetPosition(framing->ironRest());
    SetShown(colorButtonsRoot, false);
}

void LevelManager::SetShown(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace game

#include "app/headless/state_dump.h"

#include <deque>
#include <fstream>
#include <set>

#include "app/common/game_session.h"
#include "app/headless/ui_fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/present/color.h"
#include "engine/present/renderer.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/storage/json.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/shared/coin_types.h"
#include "game/ui/ui_manager.h"

namespace app {

namespace {

using nlohmann::json;

json Prefs(const engine::PrefsStore& prefs) {
    json out = json::object();
    for (const auto& [key, value] : prefs.values())
        std::visit([&out, &key](const auto& v) { out[key] = v; }, value);
    return out;
}

json Currencies(game::Economy* economy) {
    json out = json::object();
    if (!economy) return out;
    const auto& names = game::EnumNames<game::CoinTypes>::names;
    for (std::size_t i = 0; i < std::size(names); ++i)
        out[std::string(names[i])] =
            int(i) < int(economy->currentEconomy.size()) ? economy->currentEconomy[i] : 0;
    return out;
}

json Screen(game::UiManager* ui, json& out) {
    json panels = json::object(), labels = json::object();
    if (ui) {
        for (const std::string& name : UiFields::Panels()) {
            engine::GameObject* panel = UiFields::Object(*ui, name);
            panels[name] = panel && panel->activeInHierarchy();
        }
        json buttons = json::object();
        for (const std::string& name : UiFields::Buttons()) {
            engine::GameObject* button = UiFields::Object(*ui, name);
            buttons[name] = button && button->activeInHierarchy();
        }
        out["buttons"] = buttons;
        for (const std::string& name : UiFields::Labels())
            if (engine::UiText* label = UiFields::Label(*ui, name)) labels[name] = label->text();
        if (engine::UiSlider* slider = ui->ProgressSlider.Get()) {
            out["progressSlider"] = {{"value", slider->value()}, {"max", slider->maxValue()}};
        }
    }
    out["panels"] = panels;
    out["labels"] = labels;
    return out;
}

const engine::Color* ColourOf(const engine::GameObject* object) {
    auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? &material->color() : nullptr;
}

std::string Hex(const engine::Color* colour) {
    return colour ? colour->ToHexRgb() : "";
}

// The beads laid on the board, the first first: each bead's colour and its pin's.
json Beads(const game::PlayerScript& player) {
    auto beads = player.hamaObjects;
    auto pins = player.pinColliders;
    json out = json::array();
    while (!beads.empty() && !pins.empty()) {
        engine::Collider* pin = pins.top().Get();
        std::string bead = Hex(ColourOf(beads.top().Get()));
        std::string wanted = Hex(ColourOf(pin ? &pin->gameObject() : nullptr));
        out.insert(out.begin(),
                   json{{"colour", bead}, {"pinColour", wanted}, {"right", bead == wanted}});
        beads.pop();
        pins.pop();
    }
    return out;
}

}  // namespace

json StateDump::Game(GameSession* session) {
    json out = json::object();
    out["running"] = session != nullptr;
    if (!session) return out;
    game::GameScene& game = session->game();
    if (game::GameManager* manager = game.gameManager())
        out["levelState"] = game::ToString(manager->levelState.Value());
    if (game::LevelManager* levels = game.levelManager()) {
        out["levelIndex"] = levels->currentLevelIndex.Value();
        out["realLevel"] = levels->realLevel();
        if (game::Level* level = levels->currentLevel()) {
            out["levelName"] = level->gameObject().name();
            out["stage"] = level->currentStage;
            out["totalPins"] = level->totalPins();
        }
    }
    if (game::PlayerScript* player = game.player()) {
        out["health"] = player->health.Value();
        out["currentIndex"] = player->currentIndex;
        out["WrongNumber"] = player->WrongNumber;
        out["comboCount"] = player->comboCount.Value();
        out["beads"] = Beads(*player);
    }
    const engine::Input& input = session->scene().input();
    out["pointer"] = {{"x", input.mousePosition().x},
                      {"y", input.mousePosition().y},
                      {"held", input.GetMouseButton()}};
    int shownButtons = 0;
    for (engine::GameObject* button : game.colourButtons())
        shownButtons += button && button->activeInHierarchy();
    out["colourButtonsShown"] = shownButtons;
    out["currencies"] = Currencies(game.economy());
    Screen(game.uiManager(), out);
    out["prefs"] = Prefs(session->scene().prefs());
    return out;
}

json StateDump::AnalyticsRecords(const std::filesystem::path& dataFolder,
                                 std::optional<std::size_t> lastRecords) {
    json out = json::object();
    std::error_code error;
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "analytics", error))
        if (entry.is_regular_file()) files.insert(entry.path());
    for (const auto& path : files) {
        // Only the lines kept are parsed: a long-lived folder holds millions of records.
        std::deque<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            lines.push_back(std::move(line));
            if (lastRecords && lines.size() > *lastRecords) lines.pop_front();
        }
        json records = json::array();
        for (const std::string& line : lines) {
            engine::JsonParseResult record = engine::ParseJson(line);
            records.push_back(record ? json(*record.value) : json(line));
        }
        out[path.filename().string()] = records;
    }
    return out;
}

json StateDump::LogLines(const std::vector<engine::LogLine>& lines) {
    json out = json::array();
    for (const engine::LogLine& line : lines)
        out.push_back(std::string(engine::LogLevelName(line.level)) + ": " + line.text);
    return out;
}

}  // namespace app

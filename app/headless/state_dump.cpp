/*
 * Gathers a session's live state, the analytics record files and the log lines into JSON values.
 * For a session, one GameView is built over its game and its readings are copied out, some by
 * small helpers that return a value and some by helpers that write straight into the object passed
 * to them. A reading that comes back as an empty optional mostly leaves its key out, while OrNull
 * keeps the key and writes null, so a missing key and a null say different things. Nothing is
 * remembered between calls. Keys come out in alphabetical order, the JSON library's default, so
 * the order of the assignments does not show in the result.
 */
#include "app/headless/state_dump.h"

#include <deque>
#include <fstream>
#include <set>

#include "app/common/ad_stand_ins.h"
#include "app/common/game_session.h"
#include "engine/input/input.h"
#include "engine/present/color.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "engine/storage/json.h"
#include "engine/time/app_frame_rate.h"
#include "game/view/game_view.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "engine/io/reachability.h"
#include "sdk/review/local_review_service.h"

namespace app {

namespace {

using nlohmann::json;

// The stored values are variants, and visiting them with a generic lambda lets each one keep its
// own JSON type instead of being turned into text.
json Prefs(const engine::PrefsStore& prefs) {
    json out = json::object();
    // The lambda captures the key under a second name because C++17 does not allow a structured
    // binding to be captured directly.
    for (const auto& [key, value] : prefs.values())
        std::visit([&out, &name = key](const auto& v) { out[name] = v; }, value);
    return out;
}

// Starts from an explicit empty object, so a wallet without entries reads as {} and not as null.
// If a name came up twice, the later amount would stand.
json Currencies(const game::GameView& view) {
    json out = json::object();
    for (const auto& [name, amount] : view.currencies()) out[name] = amount;
    return out;
}

// Works through `out`, adding top-level keys; Game makes no use of the returned copy. With no
// screen present, "panels" and "labels" are still written as empty objects, but "buttons" and
// "progressSlider" are left out, so a reader has to allow for both shapes.
json Screen(const game::ScreenFields& screen, json& out) {
    json panels = json::object(), labels = json::object();
    if (screen.present()) {
        // A panel without an object reads as false, the same as one that is not active. The set of
        // names therefore stays the same for as long as a screen is present.
        for (const std::string& name : game::ScreenFields::Panels()) {
            engine::GameObject* panel = screen.Object(name);
            panels[name] = panel && panel->activeInHierarchy();
        }
        json buttons = json::object();
        for (const std::string& name : game::ScreenFields::Buttons()) {
            engine::GameObject* button = screen.Object(name);
            buttons[name] = button && button->activeInHierarchy();
        }
        out["buttons"] = buttons;
        // Unlike panels and buttons, a label that cannot be found is skipped. An empty string here
        // means the label exists and shows nothing.
        for (const std::string& name : game::ScreenFields::Labels())
            if (engine::UiText* label = screen.Label(name)) labels[name] = label->text();
        // Writes the raw value and its maximum, not a fraction: a slider at 3 of 12 gives value 3
        // and max 12.
        if (engine::UiSlider* slider = screen.progressSlider()) {
            out["progressSlider"] = {{"value", slider->value()}, {"max", slider->maxValue()}};
        }
    }
    out["panels"] = panels;
    out["labels"] = labels;
    return out;
}

// An absent colour becomes an empty string, so the fields built from it are strings in every case
// and can be compared directly.
std::string Hex(const std::optional<engine::Color>& colour) {
    return colour ? colour->ToHexRgb() : "";
}

// The beads laid on the board, the first first: each bead's colour and its pin's.
json Beads(const game::GameView& view) {
    // An array from the start, so a board with no beads laid gives [] and not null.
    json out = json::array();
    for (const game::GameView::LaidBead& laid : view.laidBeads()) {
        // "right" compares the same two texts that are written beside it, so the flag cannot
        // disagree with the colours a reader sees.
        std::string bead = Hex(laid.colour), wanted = Hex(laid.pinColour);
        out.push_back(json{{"colour", bead},
                           {"pinColour", wanted},
                           {"right", bead == wanted},
                           {"shape", laid.shape}});
    }
    return out;
}

// The bead store's owned shapes and the one laid; the flying chest's state and place.
void StoreAndChest(const game::GameView& view, json& out) {
    // The store and the chest are tested separately, so either key can be present without the
    // other.
    if (auto shapes = view.storeShapes())
        out["store"] = {{"owned", shapes->owned}, {"active", shapes->active}};
    if (auto chest = view.chest())
        out["chest"] = {{"state", chest->state},
                        {"shown", chest->shown},
                        {"x", chest->position.x},
                        {"y", chest->position.y},
                        {"flightElapsed", chest->flightElapsed}};
}

// The level list's buttons in level order, with their marks, and how far the list is scrolled.
json LevelList(const game::GameView& view) {
    // Buttons keep the order in which the view hands them over. With none, the result still has
    // both keys, with "buttons" as [].
    json buttons = json::array();
    for (const game::GameView::LevelListButton& button : view.levelList())
        buttons.push_back(json{{"index", button.index},
                               {"shown", button.shown},
                               {"locked", button.locked},
                               {"completed", button.completed}});
    return json{{"buttons", buttons}, {"scroll", view.levelListScroll()}};
}

// Tests whether a value is present, not what it is: an optional holding 0 or false gives 0 or
// false, and only an empty one gives null. Both branches are spelled as json because the
// conditional operator needs a common type.
template <class T>
json OrNull(const std::optional<T>& value) {
    return value ? json(*value) : json();
}

// The JSON library has no conversion of its own for a glm vector, so the two parts are named here.
json Point(glm::vec2 point) {
    return json{{"x", point.x}, {"y", point.y}};
}

// The MREC panel (and whether the ad library's MREC is on screen in it); the joystick.
void MrecAndJoystick(const game::GameView& view, engine::Scene& scene, json& out) {
    // "visibleBeads" can be null while a replay reading exists, whereas "notedBeads" is a plain
    // value.
    if (auto replay = view.boardReplay())
        out["boardReplay"] = {{"playing", replay->playing},
                              {"visibleBeads", OrNull(replay->visibleBeads)},
                              {"notedBeads", replay->notedBeads}};
    if (auto mrec = view.mrec()) {
        bool adShown = false;
        if (auto standIn = AdStandIns::Mediation(scene))
            for (const sdk::AdViewOnScreen& shown : standIn->viewsOnScreen())
                adShown = adShown || shown.format == sdk::AdFormat::Mrec;
        out["mrec"] = {{"shown", mrec->shown},
                       {"adShown", adShown},
                       {"idleSeconds", mrec->idleSeconds}};
    }
    if (auto stick = view.joystick())
        out["joystick"] = {{"shown", stick->shown},
                           {"touching", stick->touching},
                           {"direction", Point(stick->direction)},
                           {"base", Point(stick->base)},
                           {"handle", Point(stick->handle)},
                           {"rest", Point(stick->rest)},
                           {"radius", stick->radius}};
}

// The remote values as the analytics SDKs hold them, and what they put in force in the ads.
json RemoteConfig(const game::GameView::RemoteReading& remote) {
    // A key without a value is kept and written as null, so a reader can tell it from a key that
    // is not in the list at all.
    json values = json::object();
    for (const auto& [key, value] : remote.values) values[key] = OrNull(value);
    return json{{"values", values},
                {"adsShownInterval", remote.adsShownInterval},
                {"inGameAdsEnabled", remote.inGameAdsEnabled},
                {"inAdsInterval", OrNull(remote.inAdsInterval)},
                {"enableAudioAds", remote.enableAudioAds},
                {"audioAdsInterval", OrNull(remote.audioAdsInterval)}};
}

}  // namespace

json StateDump::Game(GameSession* session) {
    json out = json::object();
    out["running"] = session != nullptr;
    // Everything below dereferences the session, so this return has to come first. The whole
    // result is then {"running": false}.
    if (!session) return out;
    const game::GameView view(session->game());
    if (auto state = view.levelState()) out["levelState"] = game::ToString(*state);
    if (auto index = view.levelIndex()) {
        out["levelIndex"] = *index;
        // Dereferenced without a test, so this relies on the view having a real level whenever it
        // has a level index.
        out["realLevel"] = *view.realLevel();
        if (auto level = view.level()) {
            out["levelName"] = level->name;
            out["stage"] = level->stage;
            out["totalPins"] = level->totalPins;
        }
    }
    // The keys differ from the fields they come from: "currentIndex" is beadsLaid and
    // "WrongNumber" is wrongBeads. Readers of the dump depend on the key names. "beads" is written
    // only with a player, so its absence is not the same as an empty board.
    if (auto player = view.player()) {
        out["health"] = player->health;
        out["currentIndex"] = player->beadsLaid;
        out["WrongNumber"] = player->wrongBeads;
        out["comboCount"] = player->combo;
        out["beads"] = Beads(view);
    }
    const engine::Input& input = session->scene().input();
    out["pointer"] = {{"x", input.mousePosition().x},
                      {"y", input.mousePosition().y},
                      {"held", input.GetMouseButton()}};
    out["colourButtonsShown"] = view.colourButtonsShown();
    if (auto meter = view.bonusMeter())
        out["levelBonus"] = {{"shown", meter->shown},
                             {"swinging", meter->swinging},
                             {"cursorX", meter->cursorX},
                             {"claimText", meter->claimText},
                             {"starCount", meter->starCount}};
    out["openedUrls"] = view.openedAddresses();
    // The top and bottom colours are written as RGB, the two gradient colours as RGBA so that
    // their alpha is kept.
    if (auto mood = view.mood())
        out["mood"] = {{"index", mood->index},
                       {"name", mood->name},
                       {"top", mood->top.ToHexRgb()},
                       {"bottom", mood->bottom.ToHexRgb()},
                       {"gradient", mood->gradient.ToHexRgba()},
                       {"gradientTwo", mood->gradientTwo.ToHexRgba()}};
    out["currencies"] = Currencies(view);
    StoreAndChest(view, out);
    if (auto daily = view.dailyReward())
        out["dailyReward"] = {{"state", daily->state}, {"countdown", daily->countdown}};
    if (auto wheel = view.wheel())
        out["wheel"] = {{"angle", wheel->angle},
                        {"state", wheel->state},
                        {"spinsLeft", wheel->spinsLeft},
                        {"prize", wheel->prize}};
    if (auto countdown = view.adCountdown())
        out["adCountdown"] = {{"counting", countdown->counting},
                              {"shown", countdown->shown},
                              {"seconds", countdown->seconds},
                              {"interval", countdown->interval}};
    if (auto audio = view.audioAd())
        out["audioAd"] = {{"started", audio->started},
                          {"available", audio->available},
                          {"playing", audio->playing},
                          {"logo", {{"x", audio->logoX}, {"y", audio->logoY}, {"size", audio->logoSize}}},
                          {"elapsed", audio->elapsed},
                          {"length", audio->length},
                          {"spotsPlayed", audio->spotsPlayed},
                          {"interval", audio->interval}};
    if (auto promo = view.promo())
        out["promo"] = {{"shown", promo->shown},     {"playing", promo->playing},
                        {"video", promo->video},     {"game", promo->game},
                        {"index", promo->index},     {"downloaded", promo->downloaded}};
    Screen(view.screen(), out);
    out["levelList"] = LevelList(view);
    // The player's own pictures: where their levels begin, and the MY PICTURES control's label.
    out["myPictures"] = {{"firstLevel", view.firstPictureLevel().value_or(-1)},
                         {"label", view.myPicturesLabel()}};
    if (auto offer = view.offer())
        out["specialOffer"] = {{"shown", offer->shown},
                               {"item", offer->item},
                               {"buyEnabled", offer->buyEnabled}};
    MrecAndJoystick(view, session->scene(), out);
    // Not an optional, so "guides" is present for every running session. It is read once, and all
    // the fields below come from that one reading.
    const game::GameView::GuidesReading guides = view.guides();
    out["guides"] = {{"litPin", guides.litPin},
                     {"litPins", guides.litPins},
                     {"hintShown", guides.hintShown},
                     {"arrowsShown", guides.arrowsShown},
                     {"autoMove", guides.autoMove},
                     {"fingerSpot", {{"shown", guides.fingerSpotShown},
                                     {"x", guides.fingerSpot.x},
                                     {"y", guides.fingerSpot.y}}},
                     {"pressBurstsOut", guides.pressBurstsOut},
                     {"autoPlayPanel", {{"shown", guides.autoPlayPanel},
                                        {"playing", guides.autoPlaying},
                                        {"remaining", guides.autoPlayRemaining}}}};
    // The services: connectivity (and what the platform is told to report), the review
    // stand-in's sheet, tracking consent (null while its step is not over).
    if (auto online = view.online()) out["online"] = *online;
    // This names the override in force, not a measured connection. "online" above is the game's
    // own reading and may be missing while this key is present.
    out["network"] = engine::Reachability::OverrideName(
        session->scene().GetSystem<engine::Reachability>().override());
    out["reviewSheet"] = session->scene().GetSystem<sdk::LocalReviewService>().sheet().has_value();
    // An optional inside an optional, giving three outcomes: no key when the view has no reading,
    // null when the inner value is empty, and otherwise the value itself.
    if (auto consent = view.trackingConsent())
        out["trackingConsent"] = OrNull(*consent);
    // "abName" comes from the same reading but is placed at the top level, not inside
    // "remoteConfig".
    if (auto remote = view.remoteConfig()) {
        out["remoteConfig"] = RemoteConfig(*remote);
        out["abName"] = remote->abName;
    }
    if (auto symbols = view.symbols())
        out["symbols"] = {{"on", symbols->on}, {"buttons", symbols->buttons}};
    out["prefs"] = Prefs(session->scene().prefs());
    // The view's fitted lens and the app's target frame rate.
    if (const engine::Camera* camera = session->game().mainCamera())
        out["cameraFieldOfView"] = camera->fieldOfView;
    out["targetFrameRate"] = session->scene().GetSystem<engine::AppFrameRate>().targetFrameRate();
    return out;
}

// Reads only the files directly in the folder, not those in subfolders, and returns an object with
// one array per file.
json StateDump::AnalyticsRecords(const std::filesystem::path& dataFolder,
                                 std::optional<std::size_t> lastRecords) {
    json out = json::object();
    std::error_code error;
    std::set<std::filesystem::path> files;
    // Passing the error code makes a missing folder act as an empty one, so the result is {}
    // instead of an exception. Directory order is unspecified, and the sorted set gives a fixed
    // reading order.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "analytics", error))
        if (entry.is_regular_file()) files.insert(entry.path());
    for (const auto& path : files) {
        // Only the lines kept are parsed: a long-lived folder holds millions of records.
        std::deque<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            // Blank lines are dropped before they are counted, so they do not use up the limit.
            if (line.empty()) continue;
            // Moving out of the line is fine here because getline clears the string before it
            // fills it again.
            lines.push_back(std::move(line));
            // Keeps a sliding window. With a limit of 2 and lines a, b, c, adding c makes three, a
            // is dropped, and b and c remain. A limit of 0 drops each line as it arrives and
            // leaves []; no limit keeps them all.
            if (lastRecords && lines.size() > *lastRecords) lines.pop_front();
        }
        json records = json::array();
        for (const std::string& line : lines) {
            engine::JsonParseResult record = engine::ParseJson(line);
            // A line that fails to parse is kept as text, so one damaged record neither disappears
            // nor stops the rest.
            records.push_back(record ? json(*record.value) : json(line));
        }
        // The bare file name is enough as a key, since names within a single folder are unique.
        out[path.filename().string()] = records;
    }
    return out;
}

// Each entry is one string, the level's name, a colon and the text, in the order given. The level
// name is made a std::string first so that + joins text.
json StateDump::LogLines(const std::vector<engine::LogLine>& lines) {
    json out = json::array();
    for (const engine::LogLine& line : lines)
        out.push_back(std::string(engine::LogLevelName(line.level)) + ": " + line.text);
    return out;
}

}  // namespace app

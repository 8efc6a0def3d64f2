/*
 * Turns the live scene into plain values for a caller outside the game. A reading finds its
 * component or manager, either through the GameScene accessors or by a type search of the scene,
 * then copies fields into a small struct; when the piece is absent it gives an empty optional, an
 * empty container, zero or null. The view keeps no results between calls, so readings taken at
 * different moments may disagree. Board readings build on shared helpers: PinAt walks the pins,
 * Nearest picks one by position, and ColourOf ties pins, buttons and beads together by material
 * colour. The requests forward to GameManager or UiManager and do nothing without one.
 */
#include "game/view/game_view.h"

#include "engine/present/ui_text.h"
#include "game/ads/audio/odeo_ads.h"
#include "game/ads/countdown/ad_countdown_dial.h"
#include "game/ads/countdown/ingame_ads.h"
#include "game/economy/daily/daily_reward_ui.h"
#include "sdk/audio_ads/local_audio_ads_driver.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/economy/wheel/fortune_wheel_button.h"
#include "engine/present/ui_image.h"
#include "game/core/dispenser_follower.h"
#include "game/shared/object_names.h"
#include "game/ui/replay/board_replay.h"
#include "game/ui/guides/auto_play.h"
#include "game/ui/guides/guide_cone.h"
#include "game/ui/guides/tutorial.h"
#include "engine/present/sprite_renderer.h"
#include "game/shared/tags.h"
#include "game/ads/ad_manager.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/ads/remote/remote_ad_settings.h"
#include "sdk/analytics/analytics_sdks.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/io/url_opening.h"
#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/renderer.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/economy/chest/flying_chest.h"
#include "game/economy/economy.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_manager.h"
#include "game/scene/game_scene.h"
#include "game/shared/coin_types.h"
#include "game/ui/levels/level_list_scroll.h"
#include "game/ui/levels/levels_tab_ui.h"
#include "game/ui/offer/special_offer.h"
#include "game/ui/bonus/level_bonus.h"
#include "game/ui/ui_manager.h"
#include "game/ads/mrec/mrec_ad_manager.h"
#include "game/ui/joystick/joystick_move.h"
#include "game/services/connection_checker.h"
#include "game/services/consent/att_manager.h"
#include "engine/present/video_player.h"
#include "game/services/promo/cross_promo_manager.h"
#include "game/ui/levels/my_pictures_entry.h"
#include "game/ui/levels/picture_chooser.h"
#include "game/ui/symbols/colour_symbols.h"

#include <filesystem>

namespace game {

namespace {

// The pointer aims into the renderer's shared material, not at a copy, so compare it at once or
// pass it through Copied to keep it. Null covers a missing object, renderer or material alike.
const engine::Color* ColourOf(const engine::GameObject* object) {
    auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? &material->color() : nullptr;
}

// Takes the colour by value, so a reading stays valid after the object or its material has gone.
std::optional<engine::Color> Copied(const engine::Color* colour) {
    return colour ? std::optional(*colour) : std::nullopt;
}

// The nearest of the objects to a point, by x and z, among those the filter keeps.
template <typename Keep>
engine::GameObject* Nearest(const std::vector<engine::GameObject*>& objects, const glm::vec3& to,
                            Keep keep) {
    // Stays null when the list is empty or the filter rejects everything, so callers have to test
    // the result.
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* object : objects) {
        if (!keep(*object)) continue;
        glm::vec3 offset = object->transform().position() - to;
        // The squared distance is enough for ranking and spares a square root. Height is left out:
        // an offset of (3, 7, 4) counts as 9 + 16 = 25.
        float distance = offset.x * offset.x + offset.z * offset.z;
        // The comparison is strict, so of two objects equally far away the earlier in the list
        // wins.
        if (distance < best) best = distance, nearest = object;
    }
    return nearest;
}

}  // namespace

engine::Scene& GameView::scene() const {
    return game_.scene();
}

namespace {

// Looks at direct children only, and the first with the name decides. It reads the child's own
// active flag, so a lock mark still counts as set while the list around it is hidden; a missing
// child counts as not shown.
bool ChildShown(const engine::GameObject& parent, const char* name) {
    for (const engine::GameObject* child : parent.children())
        if (child->name() == name) return child->activeSelf();
    return false;
}

}  // namespace

std::vector<GameView::LevelListButton> GameView::levelList() const {
    std::vector<LevelListButton> buttons;
    const auto* list = game_.scene().FindObjectOfType<LevelsTabUI>();
    if (!list) return buttons;
    // There is no count to loop to: the first index for which ButtonOf gives null ends the list,
    // so the indices must run without a gap from 0.
    for (int index = 0;; ++index) {
        const engine::GameObject* button = list->ButtonOf(index);
        if (!button) break;
        buttons.push_back({index, button->activeInHierarchy(),
                           ChildShown(*button, LevelsTabUI::kLockName),
                           ChildShown(*button, LevelsTabUI::kDoneName)});
    }
    return buttons;
}

// Zero means either that the list is at its top or that there is no list or scroll; use levelList
// to tell these apart.
float GameView::levelListScroll() const {
    const auto* list = game_.scene().FindObjectOfType<LevelsTabUI>();
    const LevelListScroll* scroll = list ? list->scroll.Get() : nullptr;
    return scroll ? scroll->offset() : 0.0f;
}

std::optional<GameView::OfferShown> GameView::offer() const {
    const auto* offer = game_.scene().FindObjectOfType<SpecialOffer>();
    if (!offer) return std::nullopt;
    const engine::GameObject* panel = offer->panel.Get();
    const engine::UiButton* buy = offer->btnOfferBuy.Get();
    const StoreItem* item = offer->storeItem.Get();
    // The fields are filled by position and must follow the order in OfferShown. The buy flag is
    // read apart from the panel's, so it can be true while the panel is hidden.
    return OfferShown{panel && panel->activeInHierarchy(),
                      item ? std::string(ToString(item->objectPool)) : std::string(),
                      buy && buy->interactable()};
}

ScreenFields GameView::screen() const {
    return ScreenFields(game_.uiManager());
}

Level* GameView::currentLevel() const {
    LevelManager* levels = game_.levelManager();
    return levels ? levels->currentLevel() : nullptr;
}

// Both managers are required, since the level state comes from one and the level index from the
// other.
bool GameView::flowPresent() const {
    return game_.gameManager() && game_.levelManager();
}

std::optional<Enums::LevelState> GameView::levelState() const {
    GameManager* manager = game_.gameManager();
    return manager ? std::optional(manager->levelState.Value()) : std::nullopt;
}

// The watch is tied to the manager present at the time of the call. Without one the subscription
// is empty and seen is dropped, so a caller that asks before the flow exists has to ask again
// later.
engine::Subscription GameView::WatchLevelState(std::function<void(Enums::LevelState)> seen) const {
    GameManager* manager = game_.gameManager();
    if (!manager) return {};
    return manager->levelState.Subscribe(
        [seen = std::move(seen)](const Enums::LevelState& state) { seen(state); });
}

std::optional<int> GameView::levelIndex() const {
    LevelManager* levels = game_.levelManager();
    return levels ? std::optional(levels->currentLevelIndex.Value()) : std::nullopt;
}

std::optional<int> GameView::realLevel() const {
    LevelManager* levels = game_.levelManager();
    return levels ? std::optional(levels->realLevel()) : std::nullopt;
}

std::optional<GameView::LevelShown> GameView::level() const {
    Level* level = currentLevel();
    if (!level) return std::nullopt;
    // The name is that of the level's scene object, the same one levelName gives.
    return LevelShown{level->gameObject().name(), level->currentStage, level->totalPins()};
}

std::string GameView::levelName() const {
    Level* level = currentLevel();
    return level ? level->gameObject().name() : "";
}

std::optional<GameView::PlayerCount> GameView::player() const {
    PlayerScript* player = game_.player();
    if (!player) return std::nullopt;
    // Filled by position: currentIndex becomes beadsLaid and WrongNumber becomes wrongBeads. All
    // four are integers, so a changed order here or in PlayerCount would compile and silently swap
    // the counts.
    return PlayerCount{player->health.Value(), player->currentIndex, player->WrongNumber,
                       player->comboCount.Value()};
}

std::vector<GameView::LaidBead> GameView::laidBeads() const {
    std::vector<LaidBead> laid;
    PlayerScript* player = game_.player();
    if (!player) return laid;
    // Both stacks are copied because reading them means popping them, and the game's own must stay
    // whole.
    auto beads = player->hamaObjects;
    auto pins = player->pinColliders;
    // Beads and pins are paired from the top, the latest first. If one stack is longer, its oldest
    // entries are left out: with 5 beads and 4 pins the bottom bead is not reported.
    while (!beads.empty() && !pins.empty()) {
        engine::Collider* pin = pins.top().Get();
        engine::GameObject* bead = beads.top().Get();
        // A bead or pin that has gone still gets an entry, with an empty colour or shape, so the
        // later entries keep their places.
        laid.push_back({Copied(ColourOf(bead)),
                        Copied(ColourOf(pin ? &pin->gameObject() : nullptr)),
                        bead ? bead->name() : std::string()});
        beads.pop();
        pins.pop();
    }
    // Popping gave the latest bead first, so the order is turned round to the order of laying.
    std::reverse(laid.begin(), laid.end());
    return laid;
}

std::vector<std::pair<std::string, int>> GameView::currencies() const {
    std::vector<std::pair<std::string, int>> out;
    Economy* economy = game_.economy();
    if (!economy) return out;
    const auto& names = EnumNames<CoinTypes>::names;
    // The enum's names set the length of the result, not the wallet. With three names and a wallet
    // of two entries, the third currency is listed as 0. This relies on a name's place being its
    // index in the wallet.
    for (std::size_t i = 0; i < std::size(names); ++i)
        out.emplace_back(std::string(names[i]), int(i) < int(economy->currentEconomy.size())
                                                    ? economy->currentEconomy[int(i)]
                                                    : 0);
    return out;
}

// The meter is reached from the claim button: its direct parent must carry the LevelBonus. Moving
// the button deeper in the hierarchy would make this reading empty.
std::optional<GameView::BonusMeter> GameView::bonusMeter() const {
    UiManager* ui = game_.uiManager();
    engine::UiButton* claim = ui ? ui->claimBtn.Get() : nullptr;
    engine::GameObject* card = claim ? claim->gameObject().parent() : nullptr;
    const LevelBonus* bonus = card ? card->GetComponent<LevelBonus>() : nullptr;
    if (!bonus) return std::nullopt;
    BonusMeter meter;
    meter.shown = card->activeInHierarchy();
    meter.swinging = bonus->swinging();
    meter.cursorX = bonus->cursorX();
    if (const engine::UiText* text = bonus->txtClaimText.Get()) meter.claimText = text->text();
    if (const engine::UiText* count = bonus->txtStarCount.Get()) meter.starCount = count->text();
    return meter;
}

std::vector<std::string> GameView::openedAddresses() const {
    // Only a recording opener keeps a list to read; with another kind the cast gives null and the
    // answer is empty.
    auto* recorder =
        dynamic_cast<engine::UrlRecorder*>(&scene().GetSystem<engine::UrlOpening>().opener());
    return recorder ? recorder->opened() : std::vector<std::string>{};
}

std::optional<MoodView::Mood> GameView::mood() const {
    return MoodView::Of(scene());
}

std::optional<GameView::DailyReading> GameView::dailyReward() const {
    const auto* daily = scene().FindObjectOfType<DailyRewardUI>();
    if (!daily) return std::nullopt;
    DailyReading reading{DailyRewardUI::StateName(daily->state()), ""};
    if (const engine::UiText* clock = daily->txtDailyCountdown.Get())
        reading.countdown = clock->text();
    return reading;
}

std::optional<GameView::WheelReading> GameView::wheel() const {
    const auto* spins = scene().FindObjectOfType<FortuneWheelButton>();
    // The wheel is taken from the button's own reference, not searched for, because the reading
    // mixes both: the spins left belong to the button, the angle, state and prize to the wheel.
    const FortuneWheel* turning = spins ? spins->fortuneWheel.Get() : nullptr;
    if (!turning) return std::nullopt;
    WheelReading reading{turning->angle(), FortuneWheel::StateName(turning->state()),
                         spins->remainingSpinCount, ""};
    if (const engine::UiText* prize = turning->txtPrize.Get()) reading.prize = prize->text();
    return reading;
}

std::optional<GameView::MrecReading> GameView::mrec() const {
    const auto* mrec = scene().FindObjectOfType<MrecAdManager>();
    if (!mrec) return std::nullopt;
    return MrecReading{mrec->panelShown(), mrec->currentMrecTime};
}

std::optional<GameView::JoystickReading> GameView::joystick() const {
    auto* stick = scene().FindObjectOfType<JoystickMove>();
    if (!stick) return std::nullopt;
    const engine::GameObject* area = stick->area.Get();
    // Filled by position. Base, handle and rest are all of the same vector type, so their order
    // must match JoystickReading exactly; the compiler would not notice a swap.
    return JoystickReading{area && area->activeInHierarchy(), stick->runMove,
                           stick->inputVector().Value(), stick->BaseScreenPosition(),
                           stick->HandleScreenPosition(), stick->joystickPosition,
                           stick->Radius()};
}

std::optional<GameView::AdCountdownReading> GameView::adCountdown() const {
    const auto* countdown = scene().FindObjectOfType<IngameAds>();
    if (!countdown) return std::nullopt;
    AdCountdownReading reading{countdown->adCountDownStarted, false, "", countdown->inAdsInterval};
    // The dial is a separate component, so a countdown can run without one; shown then stays false
    // and the seconds stay empty.
    if (const auto* dial = scene().FindObjectOfType<AdCountdownDial>()) {
        reading.shown = dial->shown();
        reading.seconds = dial->secondsText();
    }
    return reading;
}

std::optional<GameView::AudioAdReading> GameView::audioAd() const {
    const auto* audio = scene().FindObjectOfType<OdeoAds>();
    if (!audio) return std::nullopt;
    AudioAdReading reading;
    // The logo unit's existence is taken as the sign that the SDK has started, so a reading with
    // started false can still carry an interval.
    reading.started = audio->logoAdUnit != nullptr;
    reading.interval = audio->adsShownInterval;
    // The local stand-in's own state: asking the unit would count as the game's call.
    auto standIns = scene().GetSystem<sdk::LocalAudioAdsDriver>().driven();
    if (standIns.empty()) return reading;
    for (const auto& unit : standIns.front()->units()) {
        reading.available = reading.available || unit->IsAdAvailable();
        reading.spotsPlayed += unit->spotsPlayed();
    }
    // The logo's place and the times exist only while a spot plays; otherwise they stay 0 and
    // should be read together with playing.
    if (auto spot = standIns.front()->spot()) {
        reading.playing = true;
        reading.logoX = spot->logo.xOffset;
        reading.logoY = spot->logo.yOffset;
        reading.logoSize = spot->logo.size;
        reading.elapsed = spot->elapsed;
        reading.length = spot->length;
    }
    return reading;
}

std::optional<GameView::PromoReading> GameView::promo() const {
    const auto* promo = scene().FindObjectOfType<CrossPromoManager>();
    if (!promo) return std::nullopt;
    PromoReading reading;
    reading.shown = promo->showing();
    reading.downloaded = static_cast<int>(promo->downloadedItems.size());
    reading.index = promo->currentItemIndex;
    if (const engine::VideoPlayer* player = promo->videoPlayer.Get()) {
        reading.playing = player->isPlaying();
        // Keeps the last part of the path only: a url ending in promo/clip.mp4 gives clip.mp4.
        reading.video = std::filesystem::path(player->url()).filename().string();
    }
    // The index may stand outside the list, so it is checked at both ends: with 3 games
    // downloaded, -1 and 3 both leave the name empty.
    if (reading.index >= 0 && reading.index < reading.downloaded)
        reading.game = promo->downloadedItems[reading.index].gameName;
    return reading;
}

int GameView::stars() const {
    Economy* economy = game_.economy();
    const int star = static_cast<int>(CoinTypes::Star);
    // The wallet must be longer than the star's index before that entry can be read; a shorter one
    // counts as no stars.
    if (!economy || economy->currentEconomy.size() <= star) return 0;
    return economy->currentEconomy[star];
}

int GameView::shownMatchPercent() const {
    UiManager* ui = game_.uiManager();
    engine::UiText* text = ui ? ui->LevelMatchCompleteText.Get() : nullptr;
    // atoi takes the leading number and stops at the first other character, so "87% MATCH" gives
    // 87. Text that does not begin with a number gives 0, so the number must stay at the front of
    // the label.
    return text ? std::atoi(text->text().c_str()) : 0;
}

bool GameView::completionFillClimbing() const {
    UiManager* ui = game_.uiManager();
    return ui && ui->currentPercentage < ui->target;
}

// The pin is worked out from where the cone stands: the closest active pin by x and z, so the
// cone's height above the board does not matter.
engine::GameObject* GameView::MarkedPin() const {
    Level* level = currentLevel();
    engine::GameObject* cone = game_.guideCone();
    engine::GameObject* parent = level ? level->pinParent.Get() : nullptr;
    if (!cone || !parent) return nullptr;
    return Nearest(parent->children(), cone->transform().position(),
                   [](const engine::GameObject& pin) { return pin.activeSelf(); });
}

engine::GameObject* GameView::PinAt(int index) const {
    Level* level = currentLevel();
    engine::GameObject* parent = level ? level->pinParent.Get() : nullptr;
    // The range check makes null the end mark that the loop in guides relies on to stop.
    if (!parent || index < 0 || index >= int(parent->children().size())) return nullptr;
    return parent->children()[index];
}

int GameView::colourButtonCount() const {
    return int(game_.colourButtons().size());
}

bool GameView::ColourButtonShown(int index) const {
    auto buttons = game_.colourButtons();
    return index >= 0 && index < int(buttons.size()) && buttons[index] &&
           buttons[index]->activeInHierarchy();
}

int GameView::colourButtonsShown() const {
    int shown = 0;
    // Each test adds 1 or 0; a null entry fails before it is dereferenced.
    for (engine::GameObject* button : game_.colourButtons())
        shown += button && button->activeInHierarchy();
    return shown;
}

int GameView::ColourButtonFor(const engine::GameObject& pin) const {
    const engine::Color* wanted = ColourOf(&pin);
    if (!wanted) return -1;
    auto buttons = game_.colourButtons();
    for (int i = 0; i < int(buttons.size()); ++i) {
        // Hidden buttons are skipped but still take up an index, so the result is a place in the
        // full list, as ColourButtonShown expects, and not a place among the visible buttons.
        if (!buttons[i] || !buttons[i]->activeInHierarchy()) continue;
        const engine::Color* colour = ColourOf(buttons[i]);
        // Colours are floats, so they are matched within a tolerance. The limit is on the squared
        // distance: a gap of 0.0005 squares to 0.00000025 and matches, while 0.002 squares to
        // 0.000004 and does not. The first match wins.
        if (colour && engine::Color::DistanceSquared(*colour, *wanted) < 1e-6f) return i;
    }
    return -1;
}

// The index is passed straight on, so rule out the -1 of ColourButtonFor before asking.
glm::vec2 GameView::ColourButtonPoint(int index) const {
    return game_.ScreenPointOfButton(index);
}

glm::vec2 GameView::ScreenPointOf(const glm::vec3& world) const {
    return game_.ScreenPointOf(world);
}

std::optional<GameView::StoreShapes> GameView::storeShapes() const {
    StoreManager* store = game_.scene().FindObjectOfType<StoreManager>();
    if (!store) return std::nullopt;
    StoreShapes shapes;
    // Products whose reference has gone are passed over, which keeps the owned shapes in store
    // order without blanks.
    for (const auto& ref : store->products)
        if (StoreItem* product = ref.Get(); product && product->isPurchased())
            shapes.owned.push_back(ToString(product->objectPool));
    // The active shape is the player's, not the store's, so it stays empty when there is no
    // player.
    if (PlayerScript* player = game_.player()) shapes.active = ToString(player->activeHamaPool);
    return shapes;
}

std::optional<GameView::ChestShown> GameView::chest() const {
    FlyingChest* chest = game_.scene().FindObjectOfType<FlyingChest>();
    if (!chest) return std::nullopt;
    engine::GameObject* shownChest = chest->chest.Get();
    // Whether it is shown comes from the chest object it refers to, but the position from the
    // component's own object, with z dropped.
    return ChestShown{FlyingChest::StateName(chest->state()),
                      shownChest && shownChest->activeInHierarchy(),
                      glm::vec2(chest->gameObject().transform().localPosition()),
                      chest->flightElapsed()};
}

GameView::GuidesReading GameView::guides() const {
    GuidesReading out;
    for (int i = 0; engine::GameObject* pin = PinAt(i); ++i) {
        auto* renderer = pin->GetComponent<engine::Renderer>();
        auto material = renderer ? renderer->sharedMaterial() : nullptr;
        // Being lit is judged from the pin's material, so a pin without a renderer or material
        // counts as unlit.
        if (!material || !GuideCone::IsLit(*material)) continue;
        // Only the first lit pin is remembered while all are counted: with pins 4 and 7 lit,
        // litPin is 4 and litPins is 2.
        if (out.litPin < 0) out.litPin = i;
        ++out.litPins;
    }
    engine::Scene& scene = game_.scene();
    if (const Tutorial* tutorial = scene.FindObjectOfType<Tutorial>()) out.hintShown = tutorial->shown();
    for (engine::GameObject* button : game_.colourButtons())
        for (engine::GameObject* child : button->children()) {
            auto* sprite = child->GetComponent<engine::SpriteRenderer>();
            // An arrow can be hidden by its object or by its sprite alone, so both have to be on
            // for it to count.
            if (child->CompareTag(Tags::Arrow) && child->activeInHierarchy() && sprite &&
                sprite->enabled())
                ++out.arrowsShown;
        }
    if (const DispenserFollower* follower = game_.follower()) out.autoMove = follower->autoMove;
    if (engine::GameObject* spot = scene.Find(ObjectNames::FingerFollower)) {
        auto* image = spot->GetComponent<engine::UiImage>();
        out.fingerSpotShown = spot->activeInHierarchy() && image && image->enabled();
        // The position is filled in whether or not the spot is visible; trust it as a touch point
        // only with fingerSpotShown.
        out.fingerSpot = glm::vec2(spot->transform().position());
    }
    auto& pools = scene.GetSystem<engine::ObjectPool>();
    // The pool is asked for by name first, so a scene that has none reads as 0 bursts out.
    if (pools.Has(ObjectNames::PressBurstPool))
        out.pressBurstsOut = int(pools.ActiveCount(ObjectNames::PressBurstPool));
    if (engine::GameObject* panel = scene.Find(ObjectNames::AutoPlayPanel))
        out.autoPlayPanel = panel->activeInHierarchy();
    if (const AutoPlay* autoPlay = scene.FindObjectOfType<AutoPlay>()) {
        out.autoPlaying = autoPlay->isPlaying;
        if (const engine::UiText* text = autoPlay->txtRemaining.Get())
            out.autoPlayRemaining = text->text();
    }
    return out;
}

std::optional<glm::vec3> GameView::ironPosition() const {
    engine::GameObject* iron = game_.iron();
    return iron ? std::optional(iron->transform().position()) : std::nullopt;
}

std::optional<GameView::IronDrag> GameView::ironDrag() const {
    PlayerScript* player = game_.player();
    return player ? std::optional(IronDrag{player->xMoveSpeed, player->yMoveSpeed})
                  : std::nullopt;
}

// Searches only the pool of the shape now in use, under that pool's root. Null answers from the
// player, the root or the search all end as an empty result, which can thus mean that nothing is
// left to press.
std::optional<glm::vec3> GameView::NearestUnpressedBead(const glm::vec3& from) const {
    PlayerScript* player = game_.player();
    if (!player) return std::nullopt;
    engine::GameObject* root =
        game_.scene().GetSystem<engine::ObjectPool>().Root(ToString(player->activeHamaPool));
    if (!root) return std::nullopt;
    engine::GameObject* nearest =
        Nearest(root->children(), from, [](const engine::GameObject& bead) {
            // The pool's root can hold inactive beads too, and these are not on the board.
            if (!bead.activeSelf()) return false;
            auto* trigger = bead.GetComponent<engine::Collider>();
            // A pressed bead has its trigger off, so it counts only once.
            return trigger && trigger->enabled();
        });
    return nearest ? std::optional(nearest->transform().position()) : std::nullopt;
}

void GameView::StartGame() const {
    if (GameManager* manager = game_.gameManager()) manager->StartGame();
}

void GameView::StartLevel(int index) const {
    if (GameManager* manager = game_.gameManager()) manager->StartLevel(index);
}

void GameView::StartNextLevel() const {
    if (GameManager* manager = game_.gameManager()) manager->StartNextLevel();
}

void GameView::Restart() const {
    if (GameManager* manager = game_.gameManager()) manager->Restart();
}

// Goes through the same UiManager handler as the continue control would, rather than changing the
// level state here.
void GameView::TakeSecondChance() const {
    if (UiManager* ui = game_.uiManager()) ui->ContinueButton();
}

void GameView::DeclineSecondChance() const {
    if (UiManager* ui = game_.uiManager()) ui->RestartBtn();
}

std::optional<bool> GameView::online() const {
    const ConnectionChecker* checker = game_.connectionChecker();
    if (!checker) return std::nullopt;
    return checker->connectionStatus.Value();
}

// The two layers differ: an empty outer value means there is no service, an empty inner one that
// the service has no result yet. Test the outer before reading the inner.
std::optional<std::optional<bool>> GameView::trackingConsent() const {
    const ATTManager* consent = game_.attManager();
    if (!consent) return std::nullopt;
    return consent->attPermissionValue.Value();
}

void GameView::SeedColourChoice(std::uint32_t seed) const {
    if (UiManager* ui = game_.uiManager()) ui->SeedColourChoice(seed);
}

std::optional<GameView::RemoteReading> GameView::remoteConfig() const {
    AdManager* ads = game_.adManager();
    if (!ads) return std::nullopt;
    RemoteReading reading;
    auto& sdks = scene().GetSystem<sdk::AnalyticsSdks>();
    // The values are listed in this fixed order and kept as raw text, so they can be compared with
    // the numbers in force read below.
    for (const char* key : {RemoteAdSettings::kAdInterval, RemoteAdSettings::kAutoAdInterval,
                            RemoteAdSettings::kAudioAds, RemoteAdSettings::kAudioAdInterval})
        reading.values.emplace_back(key, sdks.RemoteConfigValue(key));
    reading.adsShownInterval = ads->adsShownInterval;
    reading.inGameAdsEnabled = ads->inGameAdsEnabled.Value();
    reading.enableAudioAds = ads->enableAudioAds;
    if (auto* countdown = scene().FindObjectOfType<IngameAds>())
        reading.inAdsInterval = countdown->inAdsInterval;
    // The audio ads are looked up on the ad manager's own object, while the countdown above is
    // searched for in the whole scene. If either is absent its interval stays empty, which is
    // distinct from 0.
    if (auto* audio = ads->gameObject().GetComponent<OdeoAds>())
        reading.audioAdsInterval = audio->adsShownInterval;
    if (GA_AB_Manager* variants = game_.abManager()) reading.abName = variants->currentABName;
    return reading;
}

std::optional<int> GameView::firstPictureLevel() const {
    auto* entry = game_.scene().FindObjectOfType<MyPicturesEntry>();
    // With no pictures the stored first level stands for nothing, so it is not handed out.
    if (!entry || entry->pictureCount() == 0) return std::nullopt;
    return entry->firstPictureLevel;
}

std::string GameView::myPicturesLabel() const {
    auto* entry = game_.scene().FindObjectOfType<MyPicturesEntry>();
    engine::UiButton* button = entry ? entry->btnMyPictures.Get() : nullptr;
    const auto* label =
        button ? button->gameObject().GetComponentInChildren<engine::UiText>(true) : nullptr;
    return label ? label->text() : std::string();
}

std::optional<int> GameView::pictureLevelToOpen() const {
    auto* chooser = game_.scene().FindObjectOfType<PictureChooser>();
    // The chooser's own answer is already optional, so no chooser and no level waiting look the
    // same to the caller.
    return chooser ? chooser->levelToOpen() : std::nullopt;
}

std::optional<GameView::BoardReplayReading> GameView::boardReplay() const {
    const BoardReplay* replay = BoardReplay::In(scene());
    if (!replay) return std::nullopt;
    return BoardReplayReading{replay->playing(), replay->visibleBeads(), replay->notedBeads()};
}

std::optional<GameView::SymbolsReading> GameView::symbols() const {
    auto* symbols = scene().FindObjectOfType<ColourSymbols>();
    if (!symbols) return std::nullopt;
    SymbolsReading out{symbols->symbolsShown.Value(), {}};
    for (engine::GameObject* button : game_.colourButtons()) {
        if (!button || !button->activeInHierarchy()) continue;
        // The symbol is worked out from the button's colour through the palette, not from what is
        // drawn, which is why it is known even with symbols off. A button without a material
        // colour is left out, so the list can be shorter than colourButtonsShown.
        if (const engine::Color* colour = ColourOf(button))
            out.buttons.emplace_back(BeadPalette::SymbolName(symbols->PaletteColourOf(*colour).symbol));
    }
    return out;
}

}  // namespace game

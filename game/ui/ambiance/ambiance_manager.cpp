/*
 * Turns the level index into a mood and paints it on the images the kit handed over. OnStart
 * subscribes to the flow's state, OnLevelState picks the mood when a level starts, and SetAmbiance
 * does the painting for both the level path and the random one. An image reference that is empty
 * is passed over, so a partial backdrop still gets its colours.
 */
#include "game/ui/ambiance/ambiance_manager.h"

#include <string>

#include "engine/log/log.h"
#include "engine/present/material.h"
#include "engine/present/ui_image.h"
#include "game/flow/wiring.h"

namespace game {

int AmbianceManager::MoodFor(int levelIndex, int moods) {
    if (moods <= 0) return 0;
    // The remainder takes the sign of the level index: with 6 moods, level 8 gives 2, while -1
    // gives -1 and is moved up to 5.
    const int wrapped = levelIndex % moods;
    return wrapped < 0 ? wrapped + moods : wrapped;
}

void AmbianceManager::OnStart() {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("AmbianceManager", "_flow", "the mood does not follow the level");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState& state) { OnLevelState(state); }));
}

void AmbianceManager::OnLevelState(Enums::LevelState state) {
    if (state != Enums::LevelState::start) return;
    LevelFlow* flow = _flow.Get();
    if (!flow || ambiances.empty()) return;
    SetAmbiance(MoodFor(flow->levelIndex().Value(), static_cast<int>(ambiances.size())));
}

void AmbianceManager::SetAmbiance(int index) {
    if (index < 0 || index >= static_cast<int>(ambiances.size())) {
        engine::Log::Error("AmbianceManager: no mood " + std::to_string(index) + " of " +
                           std::to_string(ambiances.size()));
        return;
    }
    const Ambiance& mood = ambiances[static_cast<std::size_t>(index)];
    if (engine::UiImage* surface = background.Get()) {
        // The background's own settings, so nothing else drawn with the same ones changes.
        auto own = std::make_shared<engine::Material>(
            surface->material() ? *surface->material() : engine::Material("Background"));
        own->SetColor(kTopColor, mood.topBackgroundColor);
        own->SetColor(kBotColor, mood.bottomBackgroundColor);
        surface->SetMaterial(std::move(own));
    }
    for (const auto& image : firstGradients)
        if (engine::UiImage* shape = image.Get()) shape->SetColor(mood.gradientColor);
    for (const auto& image : secondGradients)
        if (engine::UiImage* shape = image.Get()) shape->SetColor(mood.gradientColorTwo);
    // Recorded only for a valid index; a refused one returns earlier and leaves both the colours
    // and this value alone.
    current_ = index;
}

void AmbianceManager::SetRandomAmbiance() {
    if (ambiances.empty()) return;
    const int count = static_cast<int>(ambiances.size());
    // Without a random source this is mood 0; a draw outside the range is wrapped into it.
    SetAmbiance(random ? MoodFor(random(count), count) : 0);
}

}  // namespace game

/*
 * Keeps at most one pin lit by remembering its material in lastMat. A contact moves the light to
 * the new pin, and a level state change puts it out through the same DarkenLastPin.
 */
#include "game/ui/guides/guide_cone.h"

#include "engine/physics/collider.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"
#include "engine/scene/game_object.h"
#include "game/flow/wiring.h"
#include "game/shared/tags.h"

namespace game {

namespace {

int HighlightId() {
    static const int id = engine::Material::PropertyToId(GuideCone::kHighlight);
    return id;
}

}  // namespace

void GuideCone::OnCreate() {
    renderer = GetComponent<engine::Renderer>();
}

void GuideCone::OnStart() {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("GuideCone", "_flow", "a lit pin stays lit through the menu");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState&) { DarkenLastPin(); }));
}

void GuideCone::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& touched = other.gameObject();
    if (!touched.CompareTag(Tags::Pin)) return;
    auto* pinRenderer = touched.GetComponent<engine::Renderer>();
    if (!pinRenderer) return;
    // Darkening comes before lighting, or touching the same pin twice would leave it dark. Objects
    // that are not pins have returned above, so they leave the current light alone.
    DarkenLastPin();
    // The pin's own copy: its neighbours share the pool's material.
    engine::Material& own = pinRenderer->material();
    own.SetInt(HighlightId(), 1);
    // Read after material(), so that it refers to the pin's own copy.
    lastMat = pinRenderer->sharedMaterial();
}

bool GuideCone::IsLit(const engine::Material& material) {
    return material.GetInt(HighlightId()) == 1;
}

void GuideCone::DarkenLastPin() {
    if (lastMat) lastMat->SetInt(HighlightId(), 0);
}

}  // namespace game

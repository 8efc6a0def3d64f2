/*
 * Builds a display copy of a level's board from pooled pins and takes it down again. Show clears
 * the former board, fits the plate to the picture's size and then stands one coloured pin per
 * pixel under pinParent. The active children of pinParent are the only record of the pins shown:
 * both pinCount and ReturnPins work from them.
 */
#include "game/core/start_board.h"

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/mesh.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/renderer.h"
#include "engine/scene/scene.h"
#include "game/board/board_geometry.h"
#include "game/board/level_path_builder.h"
#include "game/core/level.h"
#include "game/shared/pools.h"

namespace game {

namespace {

// The plate: a thin slab whose top face is at y = 0, under the pins.
constexpr float kPlateThickness = 0.02f;

}  // namespace

void StartBoard::Show(const Level& level) {
    // Pins of a former board go back first, so they neither mix with the new ones nor are counted
    // with them.
    ReturnPins();
    gameObject().SetActive(true);
    const LevelImage& picture = level.levelImage;
    // An empty picture leaves this object active, without pins and with the plate as it was.
    if (picture.width < 1 || picture.height < 1) return;
    if (engine::GameObject* plateObject = plate.Get())
        FitPlate(*plateObject, BoardGeometry(picture.width, picture.height));
    engine::GameObject* parent = pinParent.Get();
    if (!parent) return;
    engine::ObjectPool& pool = scene().GetSystem<engine::ObjectPool>();
    // One pin per pixel: a picture 3 wide and 2 high needs 6.
    const int pins = picture.width * picture.height;
    pool.Reserve(ToString(Pools::BackPin), static_cast<std::size_t>(pins));
    for (int k = 0; k < pins; ++k) {
        PixelCell cell = LevelPathBuilder::CellOfPin(k, picture.width, picture.height);
        engine::GameObject* pin = pool.Get(ToString(Pools::BackPin), level.PinPosition(cell), Level::PinRotation());
        // If the pool gives no pin, building stops and the pins placed so far remain.
        if (!pin) return;
        // The parent is what lets pinCount and ReturnPins find this pin later.
        pin->SetParent(parent, true);
        const Rgba8& pixel = picture.Pixel(cell.column, cell.row);
        if (auto* renderer = pin->GetComponent<engine::Renderer>())
            renderer->material().SetColor(
                engine::Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a));
        // Off, so that a dispenser left standing here meets no pin before the level starts.
        if (auto* trigger = pin->GetComponent<engine::Collider>()) trigger->SetEnabled(false);
    }
}

void StartBoard::Hide() {
    ReturnPins();
    gameObject().SetActive(false);
}

int StartBoard::pinCount() const {
    const engine::GameObject* parent = pinParent.Get();
    if (!parent) return 0;
    int pins = 0;
    // Inactive children are not counted, matching ReturnPins, which leaves them alone.
    for (const engine::GameObject* pin : parent->children())
        if (pin->activeSelf()) ++pins;
    return pins;
}

void StartBoard::ReturnPins() {
    engine::GameObject* parent = pinParent.Get();
    if (!parent) return;
    engine::ObjectPool& pool = scene().GetSystem<engine::ObjectPool>();
    // Back under the pool's root (the pool brings back their triggers when it hands them out).
    std::vector<engine::GameObject*> pins = parent->children();
    // Walks a copy of the child list, because returning a pin moves it to another parent and so
    // changes the list itself.
    for (engine::GameObject* pin : pins)
        if (pin->activeSelf()) pool.Return(*pin);
}

void StartBoard::FitPlate(engine::GameObject& plate, const BoardGeometry& board) {
    // The centre lies half the thickness down, at -0.01, which brings the top face to y = 0.
    plate.transform().SetLocalPosition(board.PinAreaCentre(-kPlateThickness / 2.0f));
    glm::vec3 extent = board.PlateExtent();
    // The board sets the width and depth; only the height is replaced by the plate's own
    // thickness.
    extent.y = kPlateThickness;
    auto mesh = std::make_shared<const engine::Mesh>(engine::Mesh::Box(extent));
    // A plate fitted before gets its mesh replaced, so repeated calls do not add a second filter.
    if (auto* filter = plate.GetComponent<engine::MeshFilter>())
        filter->SetMesh(mesh);
    else
        plate.AddComponent<engine::MeshFilter>(mesh);
}

}  // namespace game

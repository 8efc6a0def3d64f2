// The world painter on SDL's software renderer, drawing into a surface: a small board seen from
// straight above, read back pixel by pixel.

#include "app/desktop/world_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "app/desktop/bead_shape.h"
#include "engine/log/log.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/board/board_geometry.h"
#include "game/core/pipe_script.h"
#include "game/core/player_script.h"
#include "game/shared/tags.h"
#include "software_screen.h"

namespace app {
namespace {

// Builds a small board in an engine::Scene under a camera looking straight down, paints it with
// WorldPainter into a software surface, and reads pixels at places found through the camera's own
// projection. Paint loads the scene when needed, paints and presents; ScreenOf, At and Mask then
// look at the result. Some tests watch the still layer's repaint count or compare the window with
// the same scene painted by a new painter, which holds partial updates to the look of a full
// paint. The last tests call static functions of ToolPainter and need no scene.
constexpr int kWidth = 540, kHeight = 960;
constexpr float kSpacing = game::BoardGeometry::kPinSpacing;
const engine::Color kPlate{0.9f, 0.92f, 0.95f, 1};

using testing_support::Rgb;
using testing_support::SoftwareScreen;

class WorldPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetSink hands back the sink it replaces, which TearDown puts in place again for the
        // tests that follow.
        previousSink_ = engine::Log::SetSink(nullptr);
        screen_.emplace(kWidth, kHeight);
        ASSERT_NE(screen_->surface(), nullptr);
        ASSERT_NE(screen_->renderer(), nullptr);
        scene_.input().SetScreenSize(kWidth, kHeight);
        engine::GameObject& camera = scene_.CreateObject("Main Camera");
        camera.SetTag(game::Tags::MainCamera);
        camera.transform().SetPosition({0, 5, 0});
        // A quarter turn about x points the camera down at the board from five units above.
        camera.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        camera.AddComponent<engine::Camera>();
        engine::GameObject& plate = Drawn("Pegboard", engine::Mesh::Box({3, 0.02f, 3}), kPlate);
        // For a box centred on its position, lowering it by half its 0.02 height puts the top face
        // at y = 0.
        plate.transform().SetPosition({0, -0.01f, 0});
    }

    void TearDown() override {
        // The painter lets go of what it holds while the renderer it was used with still exists;
        // the screen goes after it.
        painter_.Release();
        screen_.reset();
        engine::Log::SetSink(previousSink_);
    }

    engine::GameObject& Drawn(const std::string& name, const engine::Mesh& mesh,
                              const engine::Color& colour) {
        engine::GameObject& object = scene_.CreateObject(name);
        // The mesh is copied into a shared one held by the filter, so callers may pass a
        // temporary.
        object.AddComponent<engine::MeshFilter>(std::make_shared<const engine::Mesh>(mesh));
        object.AddComponent<engine::MeshRenderer>().material().SetColor(colour);
        return object;
    }

    glm::vec3 Cell(int column, int row) const {
        // Cell (2, 2) lies over the world's origin, and rows run along z: cell (4, 1) is at x = 2
        // * kSpacing, z = -kSpacing.
        return {(column - 2) * kSpacing, 0.025f, (row - 2) * kSpacing};
    }

    void Pin(int column, int row, const engine::Color& colour) {
        engine::GameObject& pin = Drawn("BackPin", engine::Mesh::Cylinder(0.04f, 0.05f), colour);
        pin.SetTag(game::Tags::Pin);
        pin.transform().SetPosition(Cell(column, row));
    }

    engine::GameObject& Bead(game::Pools pool, int column, int row, const engine::Color& colour,
                             bool pressed = false) {
        engine::GameObject& bead =
            Drawn(game::ToString(pool), engine::Mesh::Cylinder(0.1f, 0.15f), colour);
        bead.AddComponent<game::PipeScript>();
        glm::vec3 at = Cell(column, row);
        // Height is the only difference between the two kinds made here: a laid bead stands at
        // 0.025 + 0.05 = 0.075, a pressed one at kPressedHeight whatever its cell.
        at.y = pressed ? game::PipeScript::kPressedHeight : at.y + 0.05f;
        bead.transform().SetPosition(at);
        return bead;
    }

    void Paint() {
        // Loads the scene unless the test already has. No scene frame is run here, so a change
        // made between two paints shows only if the painter itself picks it up.
        if (!scene_.isLoaded()) scene_.Load();
        painter_.Paint(scene_, screen_->canvas(), kHeight);
        SDL_RenderPresent(screen_->renderer());
    }

    glm::vec2 ScreenOf(int column, int row) {
        // The projection counts y from the bottom and the surface from the top, hence the flip.
        // The main camera must be found, so the scene has to be loaded before this is called.
        glm::vec3 s = engine::Camera::main(scene_)->WorldToScreenPoint(Cell(column, row));
        return {s.x, float(kHeight) - s.y};
    }

    // The width of a cell as projected at the board's height. Tests give their sample points as
    // fractions of it, so they do not depend on the zoom.
    float CellPixels() { return ScreenOf(1, 0).x - ScreenOf(0, 0).x; }

    Rgb At(float x, float y) const { return screen_->At(int(x), int(y)); }

    // The pixels of the cell around a pin that `inside` picks, as offsets from its centre.
    std::set<std::pair<int, int>> Mask(int column, int row, bool (*inside)(Rgb)) {
        glm::vec2 centre = ScreenOf(column, row);
        // Half a cell each way keeps the neighbours' cells out. As the entries are offsets from
        // the centre, masks of different cells can be compared directly.
        int half = int(CellPixels() / 2);
        std::set<std::pair<int, int>> mask;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                if (inside(At(centre.x + dx, centre.y + dy))) mask.insert({dx, dy});
        return mask;
    }

    // The window's pixels, row by row.
    static std::vector<Uint32> Pixels(const SDL_Surface& surface) {
        std::vector<Uint32> pixels;
        for (int y = 0; y < surface.h; ++y) {
            // Rows are stepped by pitch, in bytes, because a surface may pad them; only the
            // visible pixels are copied, so padding does not enter a comparison. The cast needs a
            // surface with 32-bit pixels.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
            pixels.insert(pixels.end(), row, row + surface.w);
        }
        return pixels;
    }

    // The scene as a new painter paints it, the still layer all at once.
    std::vector<Uint32> PaintedAfresh() {
        SoftwareScreen fresh(kWidth, kHeight);
        WorldPainter painter;
        painter.Paint(scene_, fresh.canvas(), kHeight);
        SDL_RenderPresent(fresh.renderer());
        // Released while the renderer of this temporary screen still exists. The pixels are in the
        // surface by then and do not need the painter.
        painter.Release();
        return Pixels(*fresh.surface());
    }

    // White pins at columns 1 and 3 of row 2: a right (white) bead on the first, a wrong (blue)
    // one on the second.
    void LayARightAndAWrongBead() {
        Pin(1, 2, engine::Color::White());
        Bead(game::Pools::Pin, 1, 2, engine::Color::White());
        Pin(3, 2, engine::Color::White());
        Bead(game::Pools::Pin, 3, 2, engine::Color::Blue());
    }

    // The dispenser standing over a point of the board, its nozzle above it.
    engine::GameObject& Dispenser(const glm::vec3& at) {
        engine::GameObject& dispenser = scene_.CreateObject("Player");
        dispenser.SetTag(game::Tags::Player);
        dispenser.transform().SetPosition({at.x, 0, at.z});
        engine::GameObject& nozzle = Drawn("Nozzle", engine::Mesh::Cylinder(0.03f, 0.2f),
                                           {0.3f, 0.3f, 0.35f, 1});
        // The nozzle is a child with a local position, so it follows when a test moves the
        // dispenser.
        nozzle.SetParent(&dispenser, false);
        nozzle.transform().SetLocalPosition({0, 0.2f, 0});
        return dispenser;
    }

    std::shared_ptr<engine::LogSink> previousSink_;
    std::optional<SoftwareScreen> screen_;
    engine::Scene scene_;
    WorldPainter painter_;
};

// The blue used for most beads here, (0.1, 0.2, 0.9), leads red by about 200 levels before any
// shading; white and grey have next to no lead.
bool Bluish(Rgb p) {
    return p.b - p.r > 60;
}

TEST_F(WorldPainterTest, ALaidBeadShowsItsColourAroundItsPin) {
    Pin(1, 1, engine::Color::Red());
    Bead(game::Pools::Pin, 1, 1, engine::Color::Red());
    Pin(3, 1, engine::Color::Red());
    Paint();
    glm::vec2 laid = ScreenOf(1, 1);
    // 0.3 of a cell beside the centre falls on the bead's body, outside the pin in its middle.
    Rgb ring = At(laid.x + 0.3f * CellPixels(), laid.y);
    EXPECT_GT(ring.r, 150);
    EXPECT_LT(ring.g, 90);
    EXPECT_LT(ring.b, 90);
    // The pin still to lay shows only a faint tint of its colour.
    glm::vec2 open = ScreenOf(3, 1);
    Rgb disc = At(open.x + 0.3f * CellPixels(), open.y);
    EXPECT_GT(disc.g, 110);
    // Red leads green by more than 20 while green stays above 110: a tint, not the full colour.
    EXPECT_GT(disc.r, disc.g + 20);
}

TEST_F(WorldPainterTest, AWhiteBeadStandsOutOnThePalePlateByItsRim) {
    Pin(2, 2, engine::Color::White());
    Bead(game::Pools::Pin, 2, 2, engine::Color::White());
    Paint();
    glm::vec2 at = ScreenOf(2, 2);
    const float cell = CellPixels();
    // One and a half cells above the only pin, so this is bare plate.
    Rgb plate = At(at.x, at.y - 1.5f * cell);
    Rgb face = At(at.x + 0.28f * cell, at.y);
    // The rim's exact radius is not fixed by the test: the darkest of several samples between 0.36
    // and 0.44 of a cell counts as the rim.
    int darkestRim = 255;
    for (float r = 0.36f; r <= 0.44f; r += 0.02f)
        darkestRim = std::min(darkestRim, At(at.x + r * cell, at.y).luminance());
    EXPECT_GT(face.luminance(), 200);
    EXPECT_LT(darkestRim, plate.luminance() - 40);
}

TEST_F(WorldPainterTest, TheSixBeadShapesHaveSixDifferentOutlines) {
    std::vector<std::set<std::pair<int, int>>> masks;
    for (int i = 0; i < BeadShape::kCount; ++i) {
        // Fills every other cell, three to a row: i = 4 goes to column 2, row 2. The empty cells
        // between keep a neighbour's edge out of each mask.
        Pin(i % 3 * 2, i / 3 * 2, engine::Color::White());
        Bead(BeadShape::PoolAt(i), i % 3 * 2, i / 3 * 2, {0.1f, 0.2f, 0.9f, 1});
    }
    Paint();
    for (int i = 0; i < BeadShape::kCount; ++i) masks.push_back(Mask(i % 3 * 2, i / 3 * 2, Bluish));
    const float cellArea = CellPixels() * CellPixels();
    for (int i = 0; i < BeadShape::kCount; ++i) {
        EXPECT_GT(masks[i].size(), cellArea * 0.2f) << game::ToString(BeadShape::PoolAt(i));
        for (int j = 0; j < i; ++j) {
            // Collects the pixels that belong to exactly one of the two masks. std::set keeps its
            // entries sorted, as set_symmetric_difference requires.
            std::vector<std::pair<int, int>> apart;
            std::set_symmetric_difference(masks[i].begin(), masks[i].end(), masks[j].begin(),
                                          masks[j].end(), std::back_inserter(apart));
            EXPECT_GT(apart.size(), cellArea * 0.04f)
                << game::ToString(BeadShape::PoolAt(i)) << " looks like "
                << game::ToString(BeadShape::PoolAt(j));
        }
    }
}

TEST_F(WorldPainterTest, APressedBeadIsWiderThanALaidOne) {
    Bead(game::Pools::Pin, 1, 1, {0.1f, 0.2f, 0.9f, 1});
    Bead(game::Pools::Pin, 3, 1, {0.1f, 0.2f, 0.9f, 1}, true);
    Paint();
    // The masks compare areas: 15 percent more area is about 7 percent more radius.
    EXPECT_GT(Mask(3, 1, Bluish).size(), Mask(1, 1, Bluish).size() * 1.15);
}

TEST_F(WorldPainterTest, ABeadTakenAwayLeavesItsPinOpenAgain) {
    Pin(1, 1, engine::Color::White());
    Pin(3, 1, engine::Color::White());
    engine::GameObject& first = Bead(game::Pools::Pin, 1, 1, {0.1f, 0.2f, 0.9f, 1});
    Paint();
    // The count of whole paintings of the still layer so far; it has to stay the same when a bead
    // is added.
    const int repaints = painter_.boardLayer().repaints();
    // A bead coming to rest is drawn onto the still layer without painting it all again.
    Bead(game::Pools::Pin, 3, 1, {0.1f, 0.2f, 0.9f, 1});
    Paint();
    EXPECT_EQ(painter_.boardLayer().repaints(), repaints);
    EXPECT_GT(Mask(3, 1, Bluish).size(), 0u);
    // The removed bead's pixels have to go while the other bead stays. Whether the layer is
    // painted whole for that is not checked here.
    first.SetActive(false);
    Paint();
    EXPECT_EQ(Mask(1, 1, Bluish).size(), 0u);
    EXPECT_GT(Mask(3, 1, Bluish).size(), 0u);
}

TEST_F(WorldPainterTest, ThePaperCoversTheBoardButLetsTheBeadsShowFaintly) {
    Pin(1, 1, engine::Color::White());
    Bead(game::Pools::Pin, 1, 1, {0.1f, 0.2f, 0.9f, 1});
    Pin(3, 1, engine::Color::White());
    Bead(game::Pools::Pin, 3, 1, {0.1f, 0.2f, 0.9f, 1});
    engine::GameObject& paper =
        Drawn("Paper", engine::Mesh::Box({0.5f, 0.01f, 0.5f}), {0.97f, 0.96f, 0.92f, 1});
    // The sheet is centred over the right-hand bead and 0.15 above its cell; the other bead stays
    // bare for comparison.
    paper.transform().SetPosition(Cell(3, 1) + glm::vec3(0, 0.15f, 0));
    Paint();
    glm::vec2 open = ScreenOf(1, 1), covered = ScreenOf(3, 1);
    const float ring = 0.3f * CellPixels();
    Rgb bare = At(open.x + ring, open.y), under = At(covered.x + ring, covered.y);
    EXPECT_GT(under.luminance(), bare.luminance() + 80);
    // The paper's own colour has more red than blue, so a lead of blue here can only come from the
    // bead beneath.
    EXPECT_GT(under.b - under.r, 8);
}

TEST_F(WorldPainterTest, ThePartsOfTheLayerPaintedAgainMatchALayerPaintedWhole) {
    // Filled row by row, four to a row, so the index is row * 4 + column: bead 6 is row 1, column
    // 2, and bead 9 is row 2, column 1.
    std::vector<engine::GameObject*> beads;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) Pin(column, row, {0.9f, 0.5f, 0.2f, 1});
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            beads.push_back(&Bead(BeadShape::PoolAt((row + column) % BeadShape::kCount), column,
                                  row, {0.2f + 0.2f * float(column), 0.3f, 0.8f, 1}));
    Paint();
    const int repaints = painter_.boardLayer().repaints();
    auto press = [&](int index) {
        glm::vec3 at = beads[index]->transform().position();
        // Only the height changes, so a bead pushed aside earlier is pressed where it now stands.
        beads[index]->transform().SetPosition({at.x, game::PipeScript::kPressedHeight, at.z});
    };
    // As in play: the iron presses beads one by one (off the centre of the view they shift a
    // few pixels as they sink), beads come to rest, one is taken away.
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a corner bead pressed", [&] { press(0); }},
        {"its neighbours pressed", [&] { press(1), press(4), press(5); }},
        {"a bead of another shape pressed", [&] { press(10); }},
        {"a bead laid", [&] { Bead(game::Pools::Pin, 4, 4, engine::Color::Red()); }},
        {"a bead taken away", [&] { beads[6]->SetActive(false); }},
        {"a bead pushed aside",
         [&] { beads[9]->transform().SetPosition(Cell(1, 2) + glm::vec3(0.4f * kSpacing, 0.05f, 0)); }},
        {"the rest pressed", [&] { for (std::size_t i = 0; i < beads.size(); ++i) press(int(i)); }},
    };
    // The steps build on each other: no change is undone, so each comparison covers the board with
    // all earlier steps still in it.
    for (const auto& step : steps) {
        step.change();
        Paint();
        // Still the count from before the first step, so none of the changes may have caused a
        // whole repaint.
        EXPECT_EQ(painter_.boardLayer().repaints(), repaints) << step.what;
        std::vector<Uint32> mended = Pixels(*screen_->surface()), whole = PaintedAfresh();
        ASSERT_EQ(mended.size(), whole.size());
        // Counts the unequal pixels and keeps the index of the first. The message turns it into a
        // place: index 1090 in rows of 540 is x 10, y 2.
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            if (mended[i] != whole[i] && differing++ == 0) first = i;
        EXPECT_EQ(differing, 0u) << step.what << ": first at x " << first % kWidth << ", y "
                                 << first / kWidth;
    }
}

TEST_F(WorldPainterTest, ABackdropPaintedInTheBackgroundEndsAsOnePaintedAtOnce) {
    for (int column = 0; column < 5; ++column) Pin(column, 2, {0.9f, 0.5f, 0.2f, 1});
    Bead(game::Pools::Pin, 1, 2, {0.2f, 0.3f, 0.8f, 1});
    // Asked for before the first Paint, so that the first backdrop is already made in the
    // background.
    painter_.PaintBackdropInBackground(true);
    Paint();
    // Until the picture is ready the plate is not drawn: its middle shows the gradient, as the
    // window's corner does at the same height.
    ASSERT_TRUE(painter_.boardLayer().backdropPending());
    const glm::vec2 plate = ScreenOf(2, 0);
    Rgb middle = At(plate.x, plate.y), corner = At(2, plate.y);
    EXPECT_EQ(std::tie(middle.r, middle.g, middle.b), std::tie(corner.r, corner.g, corner.b));
    // Ends the wait for the picture; the Paint after it is what brings the finished backdrop into
    // the window.
    painter_.FinishLooks();
    Paint();
    EXPECT_FALSE(painter_.boardLayer().backdropPending());
    std::vector<Uint32> late = Pixels(*screen_->surface()), whole = PaintedAfresh();
    ASSERT_EQ(late.size(), whole.size());
    std::size_t differing = 0;
    // Each comparison adds 0 or 1, so the sum is the number of unequal pixels.
    for (std::size_t i = 0; i < whole.size(); ++i) differing += late[i] != whole[i];
    EXPECT_EQ(differing, 0u);
}

TEST_F(WorldPainterTest, AWrongBeadUnderTheDispenserShowsOverItARightOneStaysUnder) {
    scene_.Load();  // the main camera is found once the scene is loaded
    LayARightAndAWrongBead();
    const float cell = CellPixels();
    // Where the dispenser's body hangs over the upper half of a bead.
    auto underTheBody = [&](int column) {
        glm::vec2 at = ScreenOf(column, 2);
        // A tenth of a cell to the right of the bead's centre and 0.3 of a cell above it.
        return At(at.x + 0.1f * cell, at.y - 0.3f * cell);
    };
    Dispenser(Cell(1, 2));
    Paint();
    EXPECT_LT(underTheBody(1).luminance(), 140) << "the right bead is under the dispenser";
    // The same dispenser is moved, so the scene keeps a single object with the Player tag.
    scene_.FindWithTag(game::Tags::Player)->transform().SetPosition(Cell(3, 2));
    Paint();
    EXPECT_TRUE(Bluish(underTheBody(3))) << "the wrong bead shows over it";
}

TEST_F(WorldPainterTest, AWrongBeadCarriesItsCrossedOutBadgeOverTheDispenserARightOneNone) {
    scene_.Load();  // the main camera is found once the scene is loaded
    LayARightAndAWrongBead();
    Dispenser(Cell(3, 2));
    Paint();
    const float cell = CellPixels();
    // The badge's red disc, between its white cross and its white edge.
    auto badgeRing = [&](int column) {
        glm::vec2 at = ScreenOf(column, 2);
        // The badge's centre is expected 0.34 of a cell to the right of and above the bead's; the
        // sample lies a tenth of a cell below that centre, so 0.24 above the bead's.
        return At(at.x + 0.34f * cell, at.y - (0.34f - 0.1f) * cell);
    };
    const Rgb wrong = badgeRing(3), right = badgeRing(1);
    EXPECT_GT(wrong.r, 170);
    EXPECT_LT(wrong.g, 90);
    EXPECT_FALSE(right.r > 170 && right.g < 90) << "no badge on a right bead";
}

TEST_F(WorldPainterTest, TheDispenserIsDrawnWholeInsideTheWindowAtTheBoardsEdge) {
    scene_.Load();  // the main camera is found once the scene is loaded
    // A point of the route just inside the window's left edge.
    engine::Camera& camera = *engine::Camera::main(scene_);
    glm::vec3 edge{0, 0, Cell(0, 2).z};
    // Walks left in steps of 0.01 and stops at the first one projected to x = 2 or less. The
    // condition tests edge itself, so edge holds the point that ended the loop.
    for (float x = 0; camera.WorldToScreenPoint(edge).x > 2; x -= 0.01f) edge.x = x;
    Pin(2, 2, engine::Color::White());
    Dispenser(edge);
    Paint();
    const glm::vec2 at = {camera.WorldToScreenPoint(edge).x,
                          float(kHeight) - camera.WorldToScreenPoint(edge).y};
    const float cell = CellPixels();
    auto dark = [&](float x) { return At(x, at.y - 0.6f * cell).luminance() < 110; };
    // A body cut by the window's edge would be dark in the very first column. The search that
    // follows makes sure some body was drawn, or this check would pass on an empty plate.
    EXPECT_FALSE(dark(0)) << "the body is not cut by the edge";
    bool bodyShown = false;
    for (float x = 1; x < cell; x += 1) bodyShown |= dark(x);
    EXPECT_TRUE(bodyShown);
}

TEST_F(WorldPainterTest, ABounceFlashesThePinsRingInTheColourItWants) {
    scene_.Load();  // the main camera is found once the scene is loaded
    Pin(2, 2, engine::Color::Red());
    Pin(3, 2, engine::Color::Red());
    engine::GameObject& dispenser = Dispenser(Cell(1, 2));
    auto& player = dispenser.AddComponent<game::PlayerScript>();
    const glm::vec2 pin = ScreenOf(2, 2);
    // 0.47 of a cell is the ring's radius for a sprite 1.5 cells wide; the factor scales it along
    // with kRingSpriteCells and is 1 at that width.
    const float onTheRing = 0.47f * CellPixels() * float(BeadSprites::kRingSpriteCells) / 1.5f;
    auto ring = [&] { return At(pin.x, pin.y + onTheRing); };
    Paint();
    const Rgb before = ring();
    // Written by hand in place of a real bounce. Its time is the clock's present and no frame runs
    // before the paint, so the flash is read at its very start.
    player.lastBounce = {1, scene_.clock().time(), Cell(2, 2), engine::Color::Red()};
    Paint();
    const Rgb flashed = ring();
    EXPECT_GT(flashed.r, 170);
    EXPECT_LT(flashed.g, 80);
    EXPECT_GT(before.g, 120) << "no flash before the bounce";
}

TEST(ToolPainterLook, TheRecoilStartsIntoThePinSpringsBackAndSettles) {
    EXPECT_NEAR(ToolPainter::RecoilShare(0), ToolPainter::kRecoilReach, 1e-6);
    // Searches the recoil for its lowest point: below zero means it swings back past rest, and the
    // bound keeps that under a tenth.
    float least = 1;
    for (double t = 0; t < ToolPainter::kRecoilSeconds; t += 0.01)
        least = std::min(least, ToolPainter::RecoilShare(t));
    EXPECT_LT(least, 0) << "an overshoot back";
    EXPECT_GT(least, -0.1f);
    // At kRecoilSeconds exactly, and before the start, the share is zero, so the tool is at rest
    // outside the recoil.
    EXPECT_EQ(ToolPainter::RecoilShare(ToolPainter::kRecoilSeconds), 0);
    EXPECT_EQ(ToolPainter::RecoilShare(-0.1), 0);
}

TEST(ToolPainterLook, TheFlashKeepsTheWantedColourAndEnds) {
    const engine::Color white = engine::Color::White();
    // With alpha forced to 1 the colour has to equal the wanted one, so alpha alone fades. The
    // loop stops at nine tenths of the time because the fade may fall below the 0.1 checked here
    // near its end.
    for (double t = 0; t < ToolPainter::kFlashSeconds * 0.9; t += 0.05) {
        engine::Color c = ToolPainter::BounceFlashColour(white, t);
        EXPECT_EQ(c.WithAlpha(1), white);
        EXPECT_GT(c.a, 0.1f) << t;
    }
    EXPECT_EQ(ToolPainter::BounceFlashColour(white, ToolPainter::kFlashSeconds).a, 0);
}

TEST(ToolPainterLook, ASpriteIsKeptWholeInsideTheWindow) {
    const glm::vec2 size{40, 60}, window{540, 960};
    // Positions are sprite centres, so they stay half a sprite from each edge: 40 by 60 keeps x
    // within 20 to 520 and y within 30 to 930.
    EXPECT_EQ(ToolPainter::KeptInWindow({5, 500}, size, window), glm::vec2(20, 500));
    EXPECT_EQ(ToolPainter::KeptInWindow({538, 10}, size, window), glm::vec2(520, 30));
    EXPECT_EQ(ToolPainter::KeptInWindow({270, 480}, size, window), glm::vec2(270, 480));
    // The sprite is larger than this window both ways and cannot fit, so it is centred at (15,
    // 25).
    EXPECT_EQ(ToolPainter::KeptInWindow({5, 5}, size, {30, 50}), glm::vec2(15, 25));
}

}  // namespace
}  // namespace app

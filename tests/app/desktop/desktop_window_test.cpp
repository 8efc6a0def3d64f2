// The real window, opened under a virtual X server (ctest runs this binary through xvfb-run):
// a script plays the first level in it and its screenshots are checked where the game says its
// pins and panels are.

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "app/headless/run_session.h"
#include "engine/present/material.h"
#include "engine/present/rect_transform.h"
#include "engine/present/renderer.h"
#include "engine/present/ui_text.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/board/png_writer.h"
#include "game/flow/level_flow.h"
#include "game/ui/levels/picture_chooser.h"
#include "game/ui/ui_manager.h"
#include "game/view/screen_fields.h"
#include "support/test_support.h"

namespace app {
namespace {

// The window's system libraries that are loaded and unloaded at run time (D-Bus, Mesa's GL and
// its software driver) are kept loaded to the process's end: the leak checker can then name them
// in its reports, and its suppressions (lsan_window.supp) match only them.
class KeepWindowLibrariesLoaded : public testing::Environment {
public:
    // GoogleTest runs this before the first test, so the libraries are already held when a window
    // first needs them. A library that cannot be opened is passed over.
    void SetUp() override {
        for (const char* name : {"libdbus-1.so.3", "libGL.so.1", "libGLX_mesa.so.0"}) Keep(name);
        // Mesa's drivers lie in the dri folder beside its GL library.
        Dl_info info{};
        // RTLD_NOLOAD returns a handle only if the library is already in the process, so this is
        // null when keeping it failed above, and the driver is then skipped.
        void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
        void* symbol = gl ? dlsym(gl, "glXGetProcAddress") : nullptr;
        // dladdr names the file that holds the symbol, which gives the folder actually used on
        // this system: a library at /usr/lib/libGL.so.1 leads to /usr/lib/dri/swrast_dri.so.
        if (symbol && dladdr(symbol, &info) && info.dli_fname) {
            std::filesystem::path driver =
                std::filesystem::path(info.dli_fname).parent_path() / "dri" / "swrast_dri.so";
            Keep(driver.c_str());
        }
        if (gl) dlclose(gl);  // the RTLD_NOLOAD handle only
    }

private:
    // The handle is dropped because RTLD_NODELETE keeps the library mapped whatever is closed
    // later.
    static void Keep(const char* name) { dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE); }
};

// Initialized before main runs the tests, which is when an environment has to be registered.
// GoogleTest takes ownership of the object and deletes it.
const auto* const kKeepLibraries = testing::AddGlobalTestEnvironment(new KeepWindowLibrariesLoaded);

// Channels run from 0 to 1, for pixels read back as well as for the game's colours.
struct Rgb {
    float r, g, b;
};

// A screenshot read back from its PNG, counted from the top left.
class Picture {
public:
    // A file that cannot be loaded leaves the surface null. Ask loaded() first, because the size
    // and pixel methods use the surface without a check.
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // This format puts the bytes in the order red, green, blue, alpha on any machine,
            // which At() depends on.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL accepts a null surface here, so a picture that failed to load needs no special case.
    ~Picture() { SDL_FreeSurface(surface_); }
    // The object owns its surface; a copy would free the same one a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The position must lie in the picture. Rows are stepped by the pitch, since a surface may pad
    // its rows beyond four bytes a pixel.
    Rgb At(int x, int y) const {
        const auto* pixel =
            static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    }
    // Every pixel of the box that lies in the picture.
    void ForEach(int x0, int y0, int x1, int y1, const std::function<void(Rgb)>& visit) const {
        // Both corners belong to the box, and the part outside the picture is cut off: from -3 to
        // 2 the columns 0, 1 and 2 are visited. A box wholly outside visits nothing.
        for (int y = std::max(0, y0); y <= std::min(height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width() - 1, x1); ++x) visit(At(x, y));
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// How far a pixel is from a colour that may be drawn lit or shaded (scaled by 0.55 to 1.1):
// the largest channel difference from the best scaled copy.
float ShadedDistance(Rgb pixel, Rgb colour) {
    float dot = pixel.r * colour.r + pixel.g * colour.g + pixel.b * colour.b;
    float norm = colour.r * colour.r + colour.g * colour.g + colour.b * colour.b;
    // Dividing the dot product by the colour's squared length gives the scale that fits the pixel
    // best. For pixel (0.4, 0.2, 0) and colour (0.8, 0.4, 0) that is 0.5, raised to 0.55, and the
    // distance is 0.04. Black has length 0 and takes scale 1, which avoids a division by zero.
    float k = std::clamp(norm > 0 ? dot / norm : 1.0f, 0.55f, 1.1f);
    return std::max({std::abs(pixel.r - k * colour.r), std::abs(pixel.g - k * colour.g),
                     std::abs(pixel.b - k * colour.b)});
}

// The largest channel difference with no allowance for light, for colours that should be equal as
// they stand.
float PlainDistance(Rgb pixel, Rgb colour) {
    return std::max(
        {std::abs(pixel.r - colour.r), std::abs(pixel.g - colour.g), std::abs(pixel.b - colour.b)});
}

// A pixel has to come nearer than this to one of the board's colours to count for it.
constexpr float kColourTolerance = 0.12f;

struct Pin {
    glm::vec2 window;  // pixels from the top left
    Rgb colour;
};

// Collects each pin's place and material colour from the running game. Without a level in play the
// list is empty, and a pin without a renderer or material is left out, so the list can be shorter
// than the board.
std::vector<Pin> PinsOnScreen(RunSession& run, int windowHeight) {
    std::vector<Pin> pins;
    game::GameScene& game = run.session()->game();
    game::LevelManager* levels = game.levelManager();
    game::Level* level = levels ? levels->currentLevel() : nullptr;
    engine::GameObject* parent = level ? level->pinParent.Get() : nullptr;
    if (!parent) return pins;
    for (engine::GameObject* pin : parent->children()) {
        auto* renderer = pin->GetComponent<engine::Renderer>();
        auto material = renderer ? renderer->sharedMaterial() : nullptr;
        if (!material) continue;
        glm::vec2 screen = game.ScreenPointOf(pin->transform().position());
        const engine::Color& c = material->color();
        // The game counts the screen from the bottom and the picture from the top, so the height
        // is turned round: 200 up in a window of 960 becomes 760 down.
        pins.push_back({{screen.x, float(windowHeight) - screen.y}, {c.r, c.g, c.b}});
    }
    return pins;
}

// Measures from the first pin to its nearest neighbour and takes that for the whole board. With
// fewer than two pins it returns 1e9, so callers need a real board.
float PinSpacing(const std::vector<Pin>& pins) {
    float nearest = 1e9f;
    for (std::size_t i = 1; i < pins.size(); ++i)
        nearest = std::min(nearest, glm::distance(pins[0].window, pins[i].window));
    return nearest;
}

// Around each pin the colour drawn most (of the board's colours) must be its own.
struct BoardCheck {
    int pins = 0;
    int matching = 0;
    std::vector<std::string> misses;
};

BoardCheck CheckBoard(const Picture& picture, const std::vector<Pin>& pins) {
    // Colours closer than 0.02 share one entry, so pins of the same colour do not split the votes.
    std::vector<Rgb> palette;
    for (const Pin& pin : pins)
        if (std::none_of(palette.begin(), palette.end(),
                         [&](Rgb c) { return PlainDistance(c, pin.colour) < 0.02f; }))
            palette.push_back(pin.colour);
    BoardCheck check;
    // At 0.35 of the spacing the box stays short of the neighbouring pins' centres. A spacing of
    // 30 gives a radius of 10, a box of 21 by 21 pixels; tightly packed pins still get a radius of
    // 2.
    int radius = std::max(2, int(PinSpacing(pins) * 0.35f));
    for (const Pin& pin : pins) {
        std::vector<int> votes(palette.size(), 0);
        int x = int(std::lround(pin.window.x)), y = int(std::lround(pin.window.y));
        picture.ForEach(x - radius, y - radius, x + radius, y + radius, [&](Rgb pixel) {
            int best = -1;
            // Starting at the tolerance means that a pixel unlike the whole palette, such as
            // background, casts no vote.
            float bestDistance = kColourTolerance;
            for (std::size_t i = 0; i < palette.size(); ++i)
                if (float d = ShadedDistance(pixel, palette[i]); d < bestDistance) {
                    bestDistance = d;
                    best = int(i);
                }
            if (best >= 0) ++votes[best];
        });
        int winner = int(std::max_element(votes.begin(), votes.end()) - votes.begin());
        ++check.pins;
        // With no votes at all the winner would be entry 0, and pins of that colour would pass
        // though nothing was drawn, so a vote is required. The colour is compared with a tolerance
        // because the palette entry may come from a slightly different pin.
        if (votes[winner] > 0 && PlainDistance(palette[winner], pin.colour) < 0.02f)
            ++check.matching;
        else
            check.misses.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
    return check;
}

// The labels of a panel that show text, with how many of their box's pixels have the text's
// colour and how many do not.
struct LabelCheck {
    std::string text;
    int inColour = 0;
    int area = 0;
};

std::vector<LabelCheck> CheckLabels(const Picture& picture, engine::GameObject& panel,
                                    int windowHeight) {
    std::vector<LabelCheck> labels;
    // Walks the panel and its descendants with a stack of its own, so the labels come out in no
    // order a caller should depend on.
    std::vector<engine::GameObject*> stack{&panel};
    while (!stack.empty()) {
        engine::GameObject* object = stack.back();
        stack.pop_back();
        // Leaves before the children are pushed, so a hidden object takes its whole subtree with
        // it.
        if (!object->activeInHierarchy()) continue;
        stack.insert(stack.end(), object->children().begin(), object->children().end());
        auto* text = object->GetComponent<engine::UiText>();
        auto* rect = object->GetComponent<engine::RectTransform>();
        // Labels that are disabled, empty or more than half transparent show no text to measure.
        if (!text || !rect || !text->enabled() || text->text().empty() || text->color().a < 0.5f)
            continue;
        engine::Rect2D box = rect->screenRect();
        Rgb colour{text->color().r, text->color().g, text->color().b};
        LabelCheck check{text->text()};
        // The box is also counted from the bottom, so its upper edge becomes the first row: a box
        // from 100 to 150 in a height of 960 covers rows 810 to 860.
        picture.ForEach(int(box.min.x), windowHeight - int(box.max.y), int(box.max.x),
                        windowHeight - int(box.min.y), [&](Rgb pixel) {
                            ++check.area;
                            // The comparison adds 1 or 0, so this counts the pixels close to the
                            // text's colour.
                            check.inColour += PlainDistance(pixel, colour) < 0.1f;
                        });
        labels.push_back(check);
    }
    return labels;
}

// Lower-cases the text but not the part, so the part must be given in lower case.
bool Contains(std::string text, const std::string& part) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text.find(part) != std::string::npos;
}

class DesktopWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no window is opened without a
        // display.
        if (!SDL_getenv("DISPLAY"))
            GTEST_SKIP() << "No X display: ctest runs this under xvfb-run, which was not found "
                            "when the build was configured (scripts/setup installs xvfb)";
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // A PNG picture of width x height pixels, its left half one colour and its right half another.
    static void WriteHalvesPicture(const std::string& file, int width, int height, game::Rgba8 left,
                                   game::Rgba8 right) {
        game::LevelImage picture{width, height, {}};
        // The column decides the colour: with 30 columns, 0 to 14 are left and 15 to 29 right. In
        // an odd width the middle column goes to the right.
        for (int i = 0; i < width * height; ++i)
            picture.pixels.push_back(i % width < width / 2 ? left : right);
        const std::vector<std::uint8_t> png = game::PngWriter::Encode(picture);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    // Plays the script in the window; each screenshot is handed to the check named after its file.
    int Play(const std::string& script,
             std::map<std::string, std::function<void(const Picture&, RunSession&)>> checks) {
        std::ofstream(Path("script.txt")) << script;
        DesktopOptions options;
        options.session.dataDir = Path("data");
        options.scriptPath = Path("script.txt");
        options.uncapped = true;  // the script steps a fixed 60 Hz; nothing waits for the display
        // Runs while the app is still alive, so a check can compare the picture with the game's
        // present state. A failed assertion leaves only this callback or the check inside it, and
        // the script goes on.
        options.afterScriptScreenshot = [&](const std::string& path, RunSession& run) {
            std::string name = std::filesystem::path(path).filename().string();
            Picture picture(path);
            ASSERT_TRUE(picture.loaded()) << path << ": " << IMG_GetError();
            EXPECT_EQ(picture.width(), 540);
            EXPECT_EQ(picture.height(), 960);
            // Looked up before the index operator is used, which would insert an empty function
            // for an unknown name and then throw on the call.
            ASSERT_TRUE(checks.count(name)) << name;
            checks[name](picture, run);
            // Counts the screenshots that reached a check, so a test can tell that its checks ran
            // at all.
            ++checked_;
        };
        return DesktopApp(options).Run();
    }

    testing_support::TempDir folder_;
    int checked_ = 0;
};

TEST_F(DesktopWindowTest, TheFirstLevelPlayedInTheWindowShowsItsBeadsAndItsCompletePanel) {
    // The first picture is taken a second after the bead stage ends and the second two seconds
    // after the panel appears, which gives the screen time to settle.
    std::string script =
        "tap btnStart\n"
        "play on\n"
        "until state stageend within 120\n"
        "wait 1\n"
        "screenshot " +
        Path("board.png") +
        "\n"
        "until panel LevelCompletePanel within 300\n"
        "wait 2\n"
        "screenshot " +
        Path("complete.png") + "\n";
    auto board = [](const Picture& picture, RunSession& run) {
        std::vector<Pin> pins = PinsOnScreen(run, picture.height());
        // Guards the share below, which an empty list would meet with 0 of 0, and the spacing,
        // which needs at least two pins.
        ASSERT_GE(pins.size(), 10u);
        BoardCheck check = CheckBoard(picture, pins);
        std::string misses;
        for (const std::string& miss : check.misses) misses += miss + " ";
        // Every bead is laid right by the scripted player: its pin shows its colour.
        EXPECT_GE(check.matching, check.pins * 95 / 100)
            << "pins whose colour is not drawn: " << misses;
    };
    auto complete = [](const Picture& picture, RunSession& run) {
        game::UiManager* ui = run.session()->game().uiManager();
        ASSERT_NE(ui, nullptr);
        engine::GameObject* panel = game::ScreenFields(ui).Object("LevelCompletePanel");
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        std::vector<LabelCheck> labels = CheckLabels(picture, *panel, picture.height());
        bool titleDrawn = false;
        for (const LabelCheck& label : labels) {
            SCOPED_TRACE(label.text);
            // Text: some pixels of its colour, and far from all (it is no filled box).
            bool drawn = label.inColour >= 20 && label.inColour < label.area * 0.8;
            // If several labels contain the word, the last one visited decides.
            if (Contains(label.text, "complete")) titleDrawn = drawn;
        }
        EXPECT_TRUE(titleDrawn) << "the panel's title is not drawn in its colour";
    };
    EXPECT_EQ(Play(script, {{"board.png", board}, {"complete.png", complete}}), 0);
    // Without this count a run that took no screenshots would pass, as its checks would not have
    // run.
    EXPECT_EQ(checked_, 2);
}

TEST_F(DesktopWindowTest, AScreenshotThatCannotBeSavedFailsTheScript) {
    // The folder in this path is not there, so saving fails. The script must then end with 1, with
    // no picture handed to a check.
    std::string script = "wait 0.1\nscreenshot " + Path("no/such/folder/shot.png") + "\n";
    EXPECT_EQ(Play(script, {}), 1);
    EXPECT_EQ(checked_, 0);
}

TEST_F(DesktopWindowTest, ABadScriptExitsWithTwo) {
    // There is no command "tapp", and the valid line before it does not rescue the script.
    EXPECT_EQ(Play("wait 0.1\ntapp btnStart\n", {}), DesktopApp::kBadScript);
}

// The remaining fields stay zero, the window id among them, so these tests depend on the app
// taking the event without comparing that id.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Counts whole lines equal to the text, not lines that merely contain it.
int CountLines(const KeptLogLines& log, const std::string& text) {
    auto lines = log.Lines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const engine::LogLine& line) { return line.text == text; }));
}

TEST_F(DesktopWindowTest, LeavingTheWindowPausesTheGameOnceAndItsTimeStandsTillItComesBack) {
    auto log = std::make_shared<KeptLogLines>();
    DesktopOptions options;
    options.session.dataDir = Path("data");
    options.session.logTap = log;
    options.frames = 20;
    options.uncapped = true;
    std::vector<double> times;
    options.beforeEachPass = [&](int pass, engine::Scene& scene) {
        // Read before the events of this pass are pushed, so the entry for a pass is the clock at
        // its start, and what the pass does shows in the next entry.
        times.push_back(scene.clock().unscaledTime());
        std::vector<SDL_Event> events;
        // Three events tell of one departure, and three more at pass 8 of one return. Passes 5, 6
        // and 7 run no frame, so entries 5 to 8 are equal and entry 9 is the first to move on.
        if (pass == 5)
            events = {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                      WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN)};
        if (pass == 8)
            events = {WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                      WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)};
        // SDL copies the event into its queue, so the local list may end with the callback.
        for (SDL_Event& event : events) SDL_PushEvent(&event);
    };
    EXPECT_EQ(DesktopApp(options).Run(), 0);
    // 20 frames of play and three passes away, in which the game's clock stood still.
    ASSERT_EQ(times.size(), 23u);
    EXPECT_GT(times[5], times[4]);
    EXPECT_EQ(times[6], times[5]);
    EXPECT_EQ(times[8], times[5]);
    EXPECT_GT(times[9], times[8]);
    // The last entry is taken before the twentieth frame. Of the 22 passes before it three were
    // spent away, which leaves 19 frames of a sixtieth each.
    EXPECT_NEAR(times[22], 19.0 / 60.0, 1e-9);
    // One pause and one resume reach the game, however many events said so.
    EXPECT_EQ(CountLines(*log, "App paused"), 2);
}

TEST_F(DesktopWindowTest, TheGameScreenFollowsTheWindowsSize) {
    DesktopOptions options;
    options.session.dataDir = Path("data");
    options.width = 400;
    options.height = 700;
    options.frames = 60;
    options.uncapped = true;
    std::vector<glm::ivec2> sizes;
    options.beforeEachPass = [&](int pass, engine::Scene& scene) {
        // Recorded before the resizing below, so a new size can appear from the following pass on.
        sizes.push_back({scene.input().screenWidth(), scene.input().screenHeight()});
        // Looks the window up by SDL's id 1, so the app's window must be the first one SDL creates
        // in this run.
        if (pass == 2) SDL_SetWindowSize(SDL_GetWindowFromID(1), 600, 800);
        // The first resize has to be seen before this one replaces it, as the test looks for 600
        // by 800 among the sizes. The many frames left let the final size arrive.
        if (pass == 3) SDL_SetWindowSize(SDL_GetWindowFromID(1), 300, 500);
    };
    EXPECT_EQ(DesktopApp(options).Run(), 0);
    ASSERT_FALSE(sizes.empty());
    // Built for the window it opened in (no high-DPI scaling under Xvfb).
    EXPECT_EQ(sizes.front(), glm::ivec2(400, 700));
    EXPECT_EQ(sizes.back(), glm::ivec2(300, 500));
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), glm::ivec2(600, 800)), sizes.end());
}

TEST_F(DesktopWindowTest, ClosingTheWindowEndsTheRun) {
    DesktopOptions options;
    options.session.dataDir = Path("data");
    options.frames = 1000;
    options.uncapped = true;
    int passes = 0;
    options.beforeEachPass = [&](int pass, engine::Scene&) {
        // Counts the passes begun. The close event goes in at pass 3, so a total of 4 shows that
        // the run ended in that same pass and not at its limit of 1000 frames.
        passes = pass + 1;
        SDL_Event event = WindowEvent(SDL_WINDOWEVENT_CLOSE);
        if (pass == 3) SDL_PushEvent(&event);
    };
    EXPECT_EQ(DesktopApp(options).Run(), 0);
    EXPECT_EQ(passes, 4);
    EXPECT_TRUE(std::filesystem::exists(Path("data/prefs.db")));
}

TEST_F(DesktopWindowTest, APictureDroppedOnTheWindowBecomesALevelAndStarts) {
    // The left half red and the right half blue.
    const std::string file = Path("dropped.png");
    WriteHalvesPicture(file, 30, 20, {211, 38, 58, 255}, {47, 112, 208, 255});

    DesktopOptions options;
    options.session.dataDir = Path("data");
    options.frames = 30;
    options.uncapped = true;
    // Values are copied out during the run and checked after it; -1 marks what was not seen.
    int shipped = -1, index = -1;
    std::string name;
    bool started = false;
    options.beforeEachPass = [&](int pass, engine::Scene& scene) {
        auto* levels = scene.FindObjectOfType<game::LevelManager>();
        if (!levels) return;
        // The number of levels before the drop. Indices start at 0, so a level appended to the
        // list gets exactly this number as its index.
        if (pass == 0) shipped = int(levels->levels.size());
        if (pass == 3) {
            SDL_Event drop{};
            drop.type = SDL_DROPFILE;
            // The receiver of a drop event releases the name with SDL_free, so it must come from
            // SDL's allocator and not point into the string.
            drop.drop.file = SDL_strdup(file.c_str());
            SDL_PushEvent(&drop);
        }
        // Overwritten in each pass, so after the run these hold the state of the last pass, long
        // after the drop at pass 3.
        index = levels->currentLevelIndex.Value();
        if (game::Level* level = levels->currentLevel()) name = level->gameObject().name();
        if (auto* flow = scene.FindObjectOfType<game::LevelFlow>())
            started = flow->state().Value() == game::Enums::LevelState::start;
    };
    EXPECT_EQ(DesktopApp(options).Run(), 0);
    ASSERT_GT(shipped, 0);
    EXPECT_EQ(index, shipped);
    // The level takes its name from the file without the extension: dropped.png gives
    // Picture_dropped.
    EXPECT_EQ(name, "Picture_dropped");
    EXPECT_TRUE(started);
    EXPECT_TRUE(std::filesystem::exists(Path("data/my_pictures/picture_001.png")));
}

TEST_F(DesktopWindowTest, APictureChosenInTheAddPicturePanelBecomesALevelAndStarts) {
    // Made before the app starts, since the run itself would create the data folder too late for
    // the picture to be put there.
    std::filesystem::create_directories(Path("data/import"));
    WriteHalvesPicture(Path("data/import/chosen.png"), 20, 20, {245, 207, 27, 255},
                       {33, 59, 143, 255});

    DesktopOptions options;
    options.session.dataDir = Path("data");
    options.frames = 30;
    options.uncapped = true;
    int shipped = -1, index = -1;
    std::string name;
    options.beforeEachPass = [&](int pass, engine::Scene& scene) {
        auto* levels = scene.FindObjectOfType<game::LevelManager>();
        if (!levels) return;
        if (pass == 0) shipped = int(levels->levels.size());
        if (pass == 3)
            if (auto* chooser = scene.FindObjectOfType<game::PictureChooser>()) {
                // Replaces the chooser's folders before it opens, so that entry 0 is the one
                // picture written above and not something found elsewhere on the machine.
                chooser->folders = {Path("data/import")};
                chooser->Open();
                chooser->Choose(0);
            }
        index = levels->currentLevelIndex.Value();
        if (game::Level* level = levels->currentLevel()) name = level->gameObject().name();
    };
    EXPECT_EQ(DesktopApp(options).Run(), 0);
    ASSERT_GT(shipped, 0);
    EXPECT_EQ(index, shipped);
    EXPECT_EQ(name, "Picture_chosen");
}

}  // namespace
}  // namespace app

/*
 * Turns a replay into an animated picture of its board. After a step, the scene is reduced to a
 * small grid of colours, one cell per pin position, and kept as a frame when the number of filled
 * cells has moved to another share of the board. The frames stay in memory until the end, when
 * they are enlarged to square blocks, given one common palette and written out. From the second
 * frame on, only the rectangle around the changed cells is stored, so a frame relies on the one
 * before it still being on show.
 */
#include "app/headless/board_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "app/common/game_session.h"
#include "game/view/world_picture.h"
#include "game/view/world_view.h"

namespace app {

namespace {

constexpr std::uint32_t kBackground = 0xF4EFE6;
constexpr float kPinFade = 0.72f;  // how far an empty pin's colour is faded toward white

// Packs a colour as 0xRRGGBB after moving each channel the given share of the way to white. With a
// fade of 0.72 a channel of 0.5 becomes 0.86, stored as 219. The clamp keeps a channel outside 0
// to 1 from spilling into its neighbours' bits.
std::uint32_t Rgb(const engine::Color& colour, float fade = 0) {
    auto channel = [fade](float value) {
        const float faded = value + (1 - value) * fade;
        return std::uint32_t(std::clamp(std::lround(faded * 255), 0l, 255l));
    };
    return channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

// The two axes the board's pins spread along (the largest ranges), as indices into a vec3.
std::pair<int, int> BoardAxes(const std::vector<game::WorldPicture::Pin>& pins) {
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto& pin : pins) {
        low = glm::min(low, pin.position);
        high = glm::max(high, pin.position);
    }
    const glm::vec3 range = high - low;
    int first = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (range[axis] > range[first]) first = axis;
    // The second axis starts on one that is not the first, so the two always differ. Ranges of 4,
    // 0 and 6 give first 2 and second 0, returned as across 0 and up 2.
    int second = first == 0 ? 1 : 0;
    for (int axis = 0; axis < 3; ++axis)
        if (axis != first && range[axis] > range[second]) second = axis;
    // Across first, then up.
    return first < second ? std::pair{first, second} : std::pair{second, first};
}

}  // namespace

// Reads the board afresh from the scene at each call. A scene without pins gives a board with a
// pin count of 0, which AfterStep() passes over.
BoardGif::Board BoardGif::Look(GameSession& session) {
    game::WorldPicture picture;
    game::WorldView().Scan(session.scene(), picture);
    Board board;
    if (picture.pins.empty()) return board;
    const auto axes = BoardAxes(picture.pins);
    const auto across = axes.first, up = axes.second;
    float minA = std::numeric_limits<float>::max(), minU = minA, maxA = -minA, maxU = -minA;
    for (const auto& pin : picture.pins) {
        minA = std::min(minA, pin.position[across]);
        maxA = std::max(maxA, pin.position[across]);
        minU = std::min(minU, pin.position[up]);
        maxU = std::max(maxU, pin.position[up]);
    }
    // The pins stand on a square grid: its step is the least gap between two of them.
    float step = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < picture.pins.size(); ++i) {
        const float gap = std::abs(picture.pins[i].position[across] - picture.pins[0].position[across]);
        // Pins in the same column or row differ by next to nothing; the threshold keeps such
        // rounding noise from becoming the step.
        if (gap > 1e-4f) step = std::min(step, gap);
        const float rise = std::abs(picture.pins[i].position[up] - picture.pins[0].position[up]);
        if (rise > 1e-4f) step = std::min(step, rise);
    }
    // A lone pin has no neighbour to measure, and any positive step then gives a board of one
    // cell.
    if (step == std::numeric_limits<float>::max()) step = 1;
    // Both end pins count, hence the 1: pins from 0 to 4.5 at a step of 0.5 make 10 columns.
    board.columns = int(std::lround((maxA - minA) / step)) + 1;
    board.rows = int(std::lround((maxU - minU) / step)) + 1;
    board.cells.assign(std::size_t(board.columns * board.rows), kBackground);
    // Finds the cell nearest to a position, or nothing when it lies off the grid. Rows are counted
    // down from the top while the up axis grows upward, so the highest pins land in row 0.
    auto cellOf = [&](const glm::vec3& at) -> std::optional<std::size_t> {
        const int column = int(std::lround((at[across] - minA) / step));
        const int row = board.rows - 1 - int(std::lround((at[up] - minU) / step));
        if (column < 0 || row < 0 || column >= board.columns || row >= board.rows) return std::nullopt;
        return std::size_t(row * board.columns + column);
    };
    // Pins are painted first, so that a resting bead then replaces its pin's faded colour.
    for (const auto& pin : picture.pins)
        if (auto cell = cellOf(pin.position)) board.cells[*cell] = Rgb(pin.colour, kPinFade);
    board.pins = int(picture.pins.size());
    for (const auto& bead : picture.beads) {
        if (bead.flying) continue;
        if (auto cell = cellOf(bead.position)) {
            board.cells[*cell] = Rgb(bead.colour);
            ++board.filled;
        }
    }
    return board;
}

void BoardGif::AfterStep(GameSession& session, std::size_t step) {
    if (step < firstStep_) return;
    Board board = Look(session);
    if (board.pins == 0) return;
    // With 600 pins a share is 5 beads, so 0 to 4 filled cells belong to one frame and the fifth
    // starts another. Below 240 pins a share is a single bead.
    const int share = std::max(1, board.pins / kMostFrames);
    // A frame for each share of the board filled (the first look included).
    if (lastFilled_ >= 0 && board.filled / share == lastFilled_ / share) {
        if (!frames_.empty()) frames_.back() = std::move(board);  // the latest look ends the GIF
        return;
    }
    lastFilled_ = board.filled;
    // Once the list is full the newest look takes the last place, so the GIF still ends on the
    // final board.
    if (frames_.size() >= std::size_t(kMostFrames)) frames_.pop_back();
    frames_.push_back(std::move(board));
}

void BoardGif::Write(const std::filesystem::path& path) {
    if (frames_.empty()) throw std::runtime_error("the replay shows no board to make a GIF of");
    const Board& first = frames_.front();
    // Whole pixels per cell: a board of 30 by 20 gets 12, making a picture of 360 by 240. A board
    // with more than 360 cells on a side still gets 1 pixel for each.
    const int scale = std::max(1, kLargestSide / std::max(first.columns, first.rows));
    const int width = first.columns * scale, height = first.rows * scale;

    // One palette serves all frames, as a GIF colour table holds at most 256 entries. Colours are
    // collected first and numbered afterwards, in the map's sorted order.
    std::map<std::uint32_t, int> palette;
    for (const Board& frame : frames_)
        for (std::uint32_t cell : frame.cells)
            if (palette.size() < 256) palette.emplace(cell, 0);
    int index = 0;
    for (auto& [colour, slot] : palette) slot = index++;
    // giflib makes colour maps only in sizes that are powers of two, so 5 colours take a map of 8.
    int mapSize = 2;
    while (mapSize < int(palette.size())) mapSize *= 2;
    ColorMapObject* map = GifMakeMapObject(mapSize, nullptr);
    for (const auto& [colour, slot] : palette)
        map->Colors[slot] = {GifByteType(colour >> 16), GifByteType(colour >> 8), GifByteType(colour)};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        throw std::runtime_error("cannot write the GIF " + path.string());
    }
    // The looping and the frame delays are extension blocks, which belong to the 89a form of the
    // format, so the version is set before the header is written.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // Loop for ever.
    const GifByteType loop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // The 1 marks the loop block; the two bytes after it are the repeat count, where 0 means
    // without end.
    const GifByteType forever[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof forever, forever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
    // A colour that found no room in the palette is drawn with entry 0.
    auto colourAt = [&](std::uint32_t cell) {
        auto it = palette.find(cell);
        return GifPixelType(it == palette.end() ? 0 : it->second);
    };
    std::vector<GifPixelType> line;
    for (std::size_t f = 0; ok && f < frames_.size(); ++f) {
        const Board& frame = frames_[f];
        if (frame.columns != first.columns || frame.rows != first.rows) continue;
        // Only the squares that changed since the frame before.
        int left = 0, top = 0, right = frame.columns - 1, bottom = frame.rows - 1;
        if (f > 0) {
            // The box starts inside out, so the first changed cell sets all four sides, and right
            // stays at -1 if no cell changed.
            left = frame.columns, top = frame.rows, right = -1, bottom = -1;
            for (int row = 0; row < frame.rows; ++row)
                for (int column = 0; column < frame.columns; ++column) {
                    const std::size_t cell = std::size_t(row * frame.columns + column);
                    if (frame.cells[cell] == frames_[f - 1].cells[cell]) continue;
                    left = std::min(left, column), right = std::max(right, column);
                    top = std::min(top, row), bottom = std::max(bottom, row);
                }
            // An image needs some area, so an unchanged frame is written as its top left cell
            // alone.
            if (right < 0) left = top = right = bottom = 0;
        }
        GraphicsControlBlock control{};
        // The earlier picture has to stay in place, because this frame covers just the changed
        // box.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = f + 1 == frames_.size() ? kLastFrameDelay : kFrameDelay;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
        // Both edges belong to the box: columns 2 to 4 at a scale of 12 start at pixel 24 and are
        // 36 wide.
        const int boxWidth = (right - left + 1) * scale, boxHeight = (bottom - top + 1) * scale;
        ok = ok && EGifPutImageDesc(gif, left * scale, top * scale, boxWidth, boxHeight, false,
                                    nullptr) == GIF_OK;
        line.resize(std::size_t(boxWidth));
        for (int y = 0; ok && y < boxHeight; ++y) {
            const int row = top + y / scale;
            for (int x = 0; x < boxWidth; ++x)
                line[std::size_t(x)] = colourAt(frame.cells[std::size_t(row * frame.columns + left + x / scale)]);
            ok = EGifPutLine(gif, line.data(), boxWidth) == GIF_OK;
        }
    }
    // The file is closed after a failed write too, which frees giflib's own data. giflib copied
    // the colour map for the header, so this one is still freed here.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    GifFreeMapObject(map);
    if (!ok || !closed) throw std::runtime_error("cannot write the GIF " + path.string());
}

}  // namespace app

#pragma once
// The board of a replayed level filling up, as an animated GIF: only the pegboard (each pin a
// square, faded in its own colour until a bead rests on it, then the bead's colour), one frame
// each time a share of the board has been filled, at most kMostFrames of them, each frame
// holding only the squares that changed. Written with giflib.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

class GameSession;

class BoardGif {
public:
    static constexpr int kMostFrames = 120;
    static constexpr int kLargestSide = 360;  // pixels
    static constexpr int kFrameDelay = 4;     // hundredths of a second
    static constexpr int kLastFrameDelay = 200;

    // Frames are taken from the step the level began at.
    explicit BoardGif(std::size_t firstStep) : firstStep_(firstStep) {}

    void AfterStep(GameSession& session, std::size_t step);
    // Throws std::runtime_error when there is no board or the file cannot be written.
    void Write(const std::filesystem::path& path);

    std::size_t frameCount() const { return frames_.size(); }

private:
    struct Board {
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> cells;  // 0xRRGGBB, row 0 at the top
        int filled = 0, pins = 0;
    };
    static Board Look(GameSession& session);

    std::size_t firstStep_;
    std::vector<Board> frames_;
    int lastFilled_ = -1;
};

}  // namespace app

#pragma once
// Frame times of a window run: one line per frame to a file (when given) and, at the end, a
// summary of the frame rate and the spread of the frame times.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace app {

// One frame's parts, in milliseconds.
struct FrameTimes {
    double totalMs = 0;    // from the start of this frame to the start of the next
    double updateMs = 0;   // the scene's step
    double paintMs = 0;    // drawing the world and the UI
    double presentMs = 0;  // handing the picture to the display (waits for vsync when on)
};

struct FrameTimeSummary {
    std::int64_t frames = 0;
    double meanFps = 0;
    double p50Ms = 0, p90Ms = 0, p99Ms = 0, maxMs = 0;

    // "frames 600, mean 59.9 fps, frame ms p50 16.67 p90 16.90 p99 17.30 max 18.02"
    std::string Line() const;
};

class FrameTimeLog {
public:
    // Empty path: the times are only kept for the summary.
    explicit FrameTimeLog(const std::string& path = "");
    // False when the file could not be opened.
    bool good() const { return path_.empty() || static_cast<bool>(file_); }

    void Record(const FrameTimes& times);
    FrameTimeSummary Summary() const;
    // Writes the summary line to the file (when there is one) and returns it.
    std::string Finish();

    // The value at or below which the given share (0..1) of the sorted values lie
    // (nearest rank); 0 for no values.
    static double Percentile(const std::vector<double>& sorted, double share);

private:
    std::string path_;
    std::ofstream file_;
    std::vector<double> totals_;
};

}  // namespace app

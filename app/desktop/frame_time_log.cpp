/*
 * Keeps the total time of each recorded frame in memory and reduces these to a mean rate and
 * percentiles. Record is called per frame and Finish at the end. The header and the summary start
 * with "#", which sets them apart from the rows of numbers in the file.
 */
#include "app/desktop/frame_time_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

namespace {
constexpr const char* kHeader = "# frame total_ms update_ms paint_ms present_ms";
}

std::string FrameTimeSummary::Line() const {
    char text[192];
    std::snprintf(text, sizeof text,
                  "frames %lld, mean %.1f fps, frame ms p50 %.2f p90 %.2f p99 %.2f max %.2f",
                  static_cast<long long>(frames), meanFps, p50Ms, p90Ms, p99Ms, maxMs);
    return text;
}

FrameTimeLog::FrameTimeLog(const std::string& path) : path_(path) {
    if (path_.empty()) return;
    file_.open(path_, std::ios::trunc);
    if (file_) file_ << kHeader << "\n";
}

void FrameTimeLog::Record(const FrameTimes& times) {
    totals_.push_back(times.totalMs);
    if (!file_.is_open()) return;
    char line[128];
    // The total was stored just before, so the size serves as a frame number that starts at 1.
    std::snprintf(line, sizeof line, "%zu %.3f %.3f %.3f %.3f\n", totals_.size(), times.totalMs,
                  times.updateMs, times.paintMs, times.presentMs);
    file_ << line;
}

double FrameTimeLog::Percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    // Nearest rank: the smallest value with at least that share of the values at or below it.
    auto rank = static_cast<std::size_t>(std::ceil(share * double(sorted.size())));
    // Five values and a share of 0.5 give rank 3, index 2. The clamp lifts a share of 0 to the
    // first value.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

FrameTimeSummary FrameTimeLog::Summary() const {
    FrameTimeSummary summary;
    summary.frames = std::int64_t(totals_.size());
    if (totals_.empty()) return summary;
    // A copy is sorted, so totals_ stays in recording order.
    std::vector<double> sorted = totals_;
    std::sort(sorted.begin(), sorted.end());
    double totalMs = std::accumulate(sorted.begin(), sorted.end(), 0.0);
    // Frames over total time, not the mean of the single rates: 10 ms and 30 ms give 2000 / 40 =
    // 50 fps.
    summary.meanFps = totalMs > 0 ? 1000.0 * double(sorted.size()) / totalMs : 0;
    summary.p50Ms = Percentile(sorted, 0.50);
    summary.p90Ms = Percentile(sorted, 0.90);
    summary.p99Ms = Percentile(sorted, 0.99);
    summary.maxMs = sorted.back();
    return summary;
}

std::string FrameTimeLog::Finish() {
    std::string line = Summary().Line();
    // Flushed at once, so the summary does not wait in the stream's buffer until the log is
    // destroyed.
    if (file_.is_open()) file_ << "# " << line << "\n" << std::flush;
    return line;
}

}  // namespace app

#pragma once
// Decodes a video file's pictures, in order and looping, into RGBA pixels with FFmpeg's
// libraries (libavformat reads the container, libavcodec decodes, libswscale converts). Sound
// is never decoded. A file that cannot be opened or decoded is reported once, by its path, and
// then gives no pictures.

#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace app {

class VideoDecoder {
public:
    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file (closing any before); false when it holds no playable video.
    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return codec_ != nullptr; }

    // Decodes on until the picture shown at `seconds` of looped playback; true when the
    // picture in pixels() changed.
    bool AdvanceTo(double seconds);

    int width() const { return width_; }
    int height() const { return height_; }
    // Four bytes a pixel, rows top first, `width() * 4` bytes a row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    // Decodes the next picture into frame_; false at the file's end or on an error.
    bool DecodeNext();
    void Rewind();
    void Convert();
    double SecondsOf(std::int64_t timestamp) const;

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    // Where the loop is: the length of one pass, the loops done, the shown picture's time.
    double duration_ = 0;
    int loops_ = 0;
    double shownAt_ = -1;
    bool draining_ = false;
};

}  // namespace app

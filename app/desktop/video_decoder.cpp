/*
 * Turns a video file into RGBA pixels on demand, following a playback clock the caller supplies.
 * Open sets up the FFmpeg objects and converts the first picture; after that AdvanceTo pulls
 * pictures through DecodeNext, converts those that are due and calls Rewind at the end of a pass.
 * Between calls frame_ normally runs one picture ahead of pixels_: it holds the picture still
 * waiting for its time.
 */
#include "app/desktop/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <iostream>

namespace app {

VideoDecoder::~VideoDecoder() {
    Close();
}

void VideoDecoder::Close() {
    // Also cleans up after a half-finished Open, since these calls accept null. sws_freeContext
    // takes the pointer by value, so scaler_ is cleared by hand; the other calls null theirs.
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    stream_ = -1;
    width_ = height_ = 0;
    pixels_.clear();
    duration_ = 0;
    loops_ = 0;
    shownAt_ = -1;
    draining_ = false;
}

bool VideoDecoder::Open(const std::string& path) {
    Close();
    // A file that does not play is reported once, below; FFmpeg's own lines would repeat it.
    av_log_set_level(AV_LOG_FATAL);
    auto fail = [&](const char* why) {
        std::cerr << "video: cannot play \"" << path << "\" (" << why << ")\n";
        Close();
        return false;
    };
    if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0)
        return fail("not readable as a video file");
    if (avformat_find_stream_info(format_, nullptr) < 0) return fail("no stream information");
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return fail("no video stream");
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0)
        return fail("no decoder");
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) return fail("out of memory");
    const AVStream* stream = format_->streams[stream_];
    // The stream counts in its own time base, the container in AV_TIME_BASE units. With neither
    // known the length is 0, and AdvanceTo then leaves the first picture standing.
    duration_ = stream->duration != AV_NOPTS_VALUE
                    ? SecondsOf(stream->duration)
                    : (format_->duration > 0 ? double(format_->duration) / AV_TIME_BASE : 0);
    if (!DecodeNext()) return fail("no picture");
    Convert();
    shownAt_ = 0;
    return true;
}

double VideoDecoder::SecondsOf(std::int64_t timestamp) const {
    return double(timestamp) * av_q2d(format_->streams[stream_]->time_base);
}

bool VideoDecoder::DecodeNext() {
    for (;;) {
        const int got = avcodec_receive_frame(codec_, frame_);
        if (got == 0) return true;
        if (got != AVERROR(EAGAIN)) return false;  // the end, or an error
        if (draining_) return false;
        const int read = av_read_frame(format_, packet_);
        if (read < 0) {
            draining_ = true;
            // A null packet starts draining, so pictures the decoder still holds back come out
            // before the end is reported.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

void VideoDecoder::Rewind() {
    av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    // A drained decoder takes no more packets until it is flushed.
    avcodec_flush_buffers(codec_);
    draining_ = false;
    ++loops_;
}

void VideoDecoder::Convert() {
    width_ = frame_->width;
    height_ = frame_->height;
    scaler_ =
        sws_getCachedContext(scaler_, width_, height_, AVPixelFormat(frame_->format), width_,
                             height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return;
    pixels_.resize(std::size_t(width_) * height_ * 4);
    std::uint8_t* planes[1] = {pixels_.data()};
    const int strides[1] = {width_ * 4};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, height_, planes, strides);
}

bool VideoDecoder::AdvanceTo(double seconds) {
    if (!isOpen() || duration_ <= 0) return false;
    // With 4-second passes and 41 seconds asked for, passes is 10.25: loops_ jumps from 0 to 9,
    // the current pass is run out, and Rewind makes it 10, whose pictures start at 40 seconds.
    const double passes = seconds / duration_;
    // Far behind (a long pause, a fresh start): go straight to the loop `seconds` falls in.
    if (int(passes) > loops_ + 1) loops_ = int(passes) - 1;
    bool changed = false;
    // The cap bounds the work of one call; the next call carries on from frame_.
    for (int guard = 0; guard < 1000; ++guard) {
        const double loopStart = loops_ * duration_;
        const std::int64_t stamp =
            frame_->best_effort_timestamp != AV_NOPTS_VALUE ? frame_->best_effort_timestamp : 0;
        const double pictureAt = loopStart + SecondsOf(stamp);
        if (pictureAt > seconds) break;
        // A first picture stamped 0 was already converted by Open, so it does not count as a
        // change.
        if (pictureAt != shownAt_) {
            Convert();
            shownAt_ = pictureAt;
            changed = true;
        }
        if (!DecodeNext()) {
            Rewind();
            if (!DecodeNext()) break;
        }
    }
    return changed;
}

}  // namespace app

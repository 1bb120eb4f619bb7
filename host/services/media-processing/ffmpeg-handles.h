#pragma once

// Owners of FFmpeg's objects for the decoding module (included only by its sources).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QImage>

#include <memory>
#include <string>

namespace movara::host {

struct FrameFormatCloser {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct FrameCodecCloser {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct FramePacketFree {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
using FormatHandle = std::unique_ptr<AVFormatContext, FrameFormatCloser>;
using CodecHandle = std::unique_ptr<AVCodecContext, FrameCodecCloser>;
using PacketHandle = std::unique_ptr<AVPacket, FramePacketFree>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFree>;

std::string frameAvError(int code);

/// The decoded frame as an RGB image of its stored size; null when it cannot be converted.
QImage frameToImage(const AVFrame *frame);

} // namespace movara::host

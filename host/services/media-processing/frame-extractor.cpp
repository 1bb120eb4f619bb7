#include "host/services/media-processing/frame-extractor.h"
#include "host/services/media-processing/ffmpeg-handles.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>

namespace movara::host {

std::string frameAvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

QImage frameToImage(const AVFrame *frame)
{
    SwsContext *scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler)
        return {};
    // The converter writes whole vector blocks, past a row's end and past the last row for some widths: it
    // writes into aligned rows of 64-byte multiples with a spare row, and the picture is copied out of them.
    const int stride = FFALIGN(frame->width * 3, 64);
    const std::unique_ptr<uint8_t, decltype(&av_free)> rows(
        static_cast<uint8_t *>(av_malloc(size_t(stride) * size_t(frame->height + 1) + 64)), &av_free);
    if (!rows) {
        sws_freeContext(scaler);
        return {};
    }
    uint8_t *planes[4] = {rows.get(), nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(scaler);
    QImage image(frame->width, frame->height, QImage::Format_RGB888);
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(image.scanLine(y), rows.get() + size_t(y) * size_t(stride), size_t(frame->width) * 3);
    return image;
}

static ExtractedFrame decodeFrame(const QString &videoPath, int64_t positionMs)
{
    ExtractedFrame result;
    const auto fail = [&result](const std::string &what, int code) {
        result.log += what + ": " + frameAvError(code) + "\n";
        return result;
    };
    AVFormatContext *opened = nullptr;
    if (const int code = avformat_open_input(&opened, videoPath.toUtf8().constData(), nullptr, nullptr); code < 0)
        return fail("Opening " + videoPath.toStdString(), code);
    std::unique_ptr<AVFormatContext, FrameFormatCloser> format(opened);
    if (const int code = avformat_find_stream_info(format.get(), nullptr); code < 0)
        return fail("Reading the streams", code);
    const AVCodec *decoder = nullptr;
    const int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex < 0)
        return fail("Finding a video stream", streamIndex);
    AVStream *stream = format->streams[streamIndex];
    std::unique_ptr<AVCodecContext, FrameCodecCloser> codec(avcodec_alloc_context3(decoder));
    if (!codec)
        return fail("Allocating the decoder", AVERROR(ENOMEM));
    if (const int code = avcodec_parameters_to_context(codec.get(), stream->codecpar); code < 0)
        return fail("Configuring the decoder", code);
    if (const int code = avcodec_open2(codec.get(), decoder, nullptr); code < 0)
        return fail("Opening the decoder", code);

    const int64_t target = av_rescale_q(positionMs, AVRational{1, 1000}, stream->time_base)
                           + (stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0);
    if (positionMs > 0) {
        if (const int code = av_seek_frame(format.get(), streamIndex, target, AVSEEK_FLAG_BACKWARD); code < 0)
            return fail("Seeking to " + positionInSeconds(positionMs), code);
        avcodec_flush_buffers(codec.get());
    }

    std::unique_ptr<AVPacket, FramePacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    bool draining = false;
    while (true) {
        if (!draining) {
            const int read = av_read_frame(format.get(), packet.get());
            if (read == AVERROR_EOF) {
                draining = true;
                avcodec_send_packet(codec.get(), nullptr);
            } else if (read < 0) {
                return fail("Reading a packet", read);
            } else {
                const bool ours = packet->stream_index == streamIndex;
                const int sent = ours ? avcodec_send_packet(codec.get(), packet.get()) : 0;
                av_packet_unref(packet.get());
                if (sent < 0 && sent != AVERROR(EAGAIN))
                    return fail("Decoding", sent);
            }
        }
        while (true) {
            const int received = avcodec_receive_frame(codec.get(), frame.get());
            if (received == AVERROR(EAGAIN))
                break;
            if (received == AVERROR_EOF) {
                result.log += "No frame at " + positionInSeconds(positionMs) + " s\n";
                return result;
            }
            if (received < 0)
                return fail("Decoding", received);
            const int64_t shownAt = frame->best_effort_timestamp;
            if (positionMs == 0 || shownAt == AV_NOPTS_VALUE || shownAt >= target) {
                QImage image = frameToImage(frame.get());
                if (image.isNull())
                    return fail("Converting the frame", AVERROR(EINVAL));
                result.image = std::move(image);
                return result;
            }
            av_frame_unref(frame.get());
        }
    }
}

static int64_t readDurationMs(const QString &videoPath)
{
    AVFormatContext *opened = nullptr;
    if (avformat_open_input(&opened, videoPath.toUtf8().constData(), nullptr, nullptr) < 0)
        return -1;
    std::unique_ptr<AVFormatContext, FrameFormatCloser> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0 || format->duration == AV_NOPTS_VALUE || format->duration <= 0)
        return -1;
    return av_rescale(format->duration, 1000, AV_TIME_BASE);
}

} // namespace movara::host

/// The duration entry: -1 when the video names none.
extern "C" Q_DECL_EXPORT int64_t movaraVideoDuration(const QString &videoPath)
{
    return movara::host::readDurationMs(videoPath);
}

/// The module's entry, which extractFrame looks up by this name when it first loads the module.
extern "C" Q_DECL_EXPORT void movaraExtractFrame(const QString &videoPath, int64_t positionMs,
                                                 movara::host::ExtractedFrame *frame)
{
    *frame = movara::host::decodeFrame(videoPath, positionMs);
}

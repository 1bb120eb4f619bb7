// Metadata and rendering of videos, inside the decoding module.
#include "host/services/media-processing/ffmpeg-handles.h"
#include "host/services/media-processing/video-render.h"

extern "C" {
#include <libavutil/display.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace movara::host {

namespace {

/// The clockwise quarter-turn angle of the display matrix (FFmpeg states it counter-clockwise).
int streamRotation(const AVStream *stream)
{
    const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return 0;
    const double degrees = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
    if (std::isnan(degrees))
        return 0;
    const long quarter = std::lround(-degrees / 90.0);
    return int(((quarter % 4) + 4) % 4) * 90;
}

struct OpenedVideo {
    FormatHandle format;
    int videoIndex = -1;
    const AVCodec *decoder = nullptr;
};

bool openVideo(const QString &path, OpenedVideo *opened, std::string *log)
{
    AVFormatContext *raw = nullptr;
    if (const int code = avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr); code < 0) {
        *log += "Opening " + path.toStdString() + ": " + frameAvError(code) + "\n";
        return false;
    }
    opened->format.reset(raw);
    if (const int code = avformat_find_stream_info(raw, nullptr); code < 0) {
        *log += "Reading the streams: " + frameAvError(code) + "\n";
        return false;
    }
    opened->videoIndex = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &opened->decoder, 0);
    if (opened->videoIndex < 0) {
        *log += "Finding a video stream: " + frameAvError(opened->videoIndex) + "\n";
        return false;
    }
    return true;
}

bool readMetadata(const QString &path, VideoMetadata *metadata, std::string *log)
{
    OpenedVideo video;
    if (!openVideo(path, &video, log))
        return false;
    const AVStream *stream = video.format->streams[video.videoIndex];
    metadata->width = stream->codecpar->width;
    metadata->height = stream->codecpar->height;
    metadata->rotation = streamRotation(stream);
    if (video.format->duration != AV_NOPTS_VALUE && video.format->duration > 0)
        metadata->durationMs = av_rescale(video.format->duration, 1000, AV_TIME_BASE);
    else if (stream->duration != AV_NOPTS_VALUE)
        metadata->durationMs = av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    return true;
}

/// Everything one render holds; the members close in reverse order.
class Renderer {
public:
    explicit Renderer(const RenderRequest &request) : m_request(request) {}
    ~Renderer()
    {
        if (m_scaler)
            sws_freeContext(m_scaler);
        if (m_output) {
            if (m_output->pb)
                avio_closep(&m_output->pb);
            avformat_free_context(m_output);
        }
    }

    RenderResult run()
    {
        if (!openVideo(m_request.inputPath, &m_input, &m_result.log) || !openDecoder() || !openOutput())
            return m_result;
        if (!seekToStart() || !transcode())
            return m_result;
        if (const int code = av_write_trailer(m_output); code < 0) {
            fail("Finishing the file", code);
            return m_result;
        }
        m_result.ok = m_result.frames > 0;
        if (!m_result.ok)
            m_result.log += "No frame lies in the trimmed part\n";
        return m_result;
    }

private:
    bool fail(const std::string &what, int code)
    {
        m_result.log += what + ": " + frameAvError(code) + "\n";
        return false;
    }

    bool openDecoder()
    {
        AVStream *stream = m_input.format->streams[m_input.videoIndex];
        m_decoder.reset(avcodec_alloc_context3(m_input.decoder));
        if (!m_decoder)
            return fail("Allocating the decoder", AVERROR(ENOMEM));
        if (const int code = avcodec_parameters_to_context(m_decoder.get(), stream->codecpar); code < 0)
            return fail("Configuring the decoder", code);
        if (const int code = avcodec_open2(m_decoder.get(), m_input.decoder, nullptr); code < 0)
            return fail("Opening the decoder", code);
        m_rotation = streamRotation(stream);
        if (m_request.keepAudio)
            m_audioIndex = av_find_best_stream(m_input.format.get(), AVMEDIA_TYPE_AUDIO, -1, m_input.videoIndex, nullptr, 0);
        return true;
    }

    bool openOutput()
    {
        const AVStream *in = m_input.format->streams[m_input.videoIndex];
        QSize upright(in->codecpar->width, in->codecpar->height);
        if (m_rotation % 180 != 0)
            upright.transpose();
        const QSize size = renderedSize(upright, m_request.transform);
        if (const int code = avformat_alloc_output_context2(&m_output, nullptr, "mp4",
                                                            m_request.outputPath.toUtf8().constData());
            code < 0)
            return fail("Preparing the MP4 file", code);
        const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_H264);
        if (!encoder)
            encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!encoder)
            return fail("Finding a video encoder", AVERROR_ENCODER_NOT_FOUND);
        m_encoder.reset(avcodec_alloc_context3(encoder));
        AVRational rate = in->avg_frame_rate.num > 0 ? in->avg_frame_rate : in->r_frame_rate;
        if (rate.num <= 0 || rate.den <= 0)
            rate = AVRational{25, 1};
        m_encoder->width = size.width();
        m_encoder->height = size.height();
        m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_encoder->framerate = rate;
        m_encoder->time_base = av_inv_q(rate);
        m_encoder->thread_count = 2;
        if (encoder->id == AV_CODEC_ID_H264) {
            av_opt_set(m_encoder->priv_data, "preset", "veryfast", 0);
            av_opt_set(m_encoder->priv_data, "crf", "23", 0);
        } else {
            m_encoder->bit_rate = int64_t(size.width()) * size.height() * 4;
        }
        if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
            m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int code = avcodec_open2(m_encoder.get(), encoder, nullptr); code < 0)
            return fail("Opening the video encoder", code);
        m_videoOut = avformat_new_stream(m_output, nullptr);
        if (!m_videoOut)
            return fail("Adding the video stream", AVERROR(ENOMEM));
        avcodec_parameters_from_context(m_videoOut->codecpar, m_encoder.get());
        m_videoOut->time_base = m_encoder->time_base;
        if (m_audioIndex >= 0) {
            const AVStream *audioIn = m_input.format->streams[m_audioIndex];
            m_audioOut = avformat_new_stream(m_output, nullptr);
            if (!m_audioOut || avcodec_parameters_copy(m_audioOut->codecpar, audioIn->codecpar) < 0)
                return fail("Adding the audio stream", AVERROR(ENOMEM));
            m_audioOut->codecpar->codec_tag = 0;
            m_audioOut->time_base = audioIn->time_base;
        }
        if (const int code = avio_open(&m_output->pb, m_request.outputPath.toUtf8().constData(), AVIO_FLAG_WRITE); code < 0)
            return fail("Opening " + m_request.outputPath.toStdString(), code);
        if (const int code = avformat_write_header(m_output, nullptr); code < 0)
            return fail("Writing the MP4 header", code);
        m_result.width = size.width();
        m_result.height = size.height();
        return true;
    }

    int64_t toStream(int64_t ms, const AVStream *stream) const
    {
        return av_rescale_q(ms, AVRational{1, 1000}, stream->time_base)
               + (stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0);
    }

    bool seekToStart()
    {
        if (m_request.startMs <= 0)
            return true;
        const AVStream *stream = m_input.format->streams[m_input.videoIndex];
        if (const int code = av_seek_frame(m_input.format.get(), m_input.videoIndex, toStream(m_request.startMs, stream),
                                           AVSEEK_FLAG_BACKWARD);
            code < 0)
            return fail("Seeking to the start", code);
        avcodec_flush_buffers(m_decoder.get());
        return true;
    }

    bool transcode()
    {
        PacketHandle packet(av_packet_alloc());
        m_frame.reset(av_frame_alloc());
        m_yuv.reset(av_frame_alloc());
        m_yuv->format = AV_PIX_FMT_YUV420P;
        m_yuv->width = m_encoder->width;
        m_yuv->height = m_encoder->height;
        if (const int code = av_frame_get_buffer(m_yuv.get(), 0); code < 0)
            return fail("Allocating a frame", code);
        while (!m_videoDone || (m_audioOut && !m_audioDone)) {
            const int read = av_read_frame(m_input.format.get(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0)
                return fail("Reading a packet", read);
            bool ok = true;
            if (packet->stream_index == m_input.videoIndex && !m_videoDone)
                ok = decode(packet.get());
            else if (m_audioOut && packet->stream_index == m_audioIndex && !m_audioDone)
                ok = copyAudio(packet.get());
            av_packet_unref(packet.get());
            if (!ok)
                return false;
        }
        if (!m_videoDone && !decode(nullptr))
            return false;
        return encode(nullptr);
    }

    bool decode(const AVPacket *packet)
    {
        const int sent = avcodec_send_packet(m_decoder.get(), packet);
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF)
            return fail("Decoding", sent);
        const AVStream *stream = m_input.format->streams[m_input.videoIndex];
        const int64_t start = toStream(m_request.startMs, stream);
        const std::optional<int64_t> end =
            m_request.endMs ? std::optional<int64_t>(toStream(*m_request.endMs, stream)) : std::nullopt;
        while (!m_videoDone) {
            const int received = avcodec_receive_frame(m_decoder.get(), m_frame.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                break;
            if (received < 0)
                return fail("Decoding", received);
            const int64_t shownAt = m_frame->best_effort_timestamp;
            if (shownAt != AV_NOPTS_VALUE && end && shownAt >= *end) {
                m_videoDone = true;
            } else if (shownAt == AV_NOPTS_VALUE || shownAt >= start) {
                if (!writeFrame())
                    return false;
            }
            av_frame_unref(m_frame.get());
        }
        return true;
    }

    bool writeFrame()
    {
        const QImage stored = frameToImage(m_frame.get());
        if (stored.isNull())
            return fail("Converting a frame", AVERROR(EINVAL));
        QImage shown = renderedFrame(stored, m_rotation, m_request).convertToFormat(QImage::Format_RGB888);
        if (shown.size() != QSize(m_encoder->width, m_encoder->height))
            shown = shown.scaled(m_encoder->width, m_encoder->height);
        m_scaler = sws_getCachedContext(m_scaler, shown.width(), shown.height(), AV_PIX_FMT_RGB24, m_encoder->width,
                                        m_encoder->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (!m_scaler)
            return fail("Converting a frame", AVERROR(EINVAL));
        if (const int code = av_frame_make_writable(m_yuv.get()); code < 0)
            return fail("Preparing a frame", code);
        const uint8_t *planes[4] = {shown.constBits(), nullptr, nullptr, nullptr};
        const int strides[4] = {int(shown.bytesPerLine()), 0, 0, 0};
        sws_scale(m_scaler, planes, strides, 0, shown.height(), m_yuv->data, m_yuv->linesize);
        m_yuv->pts = m_result.frames++;
        return encode(m_yuv.get());
    }

    bool encode(const AVFrame *frame)
    {
        if (const int code = avcodec_send_frame(m_encoder.get(), frame); code < 0 && code != AVERROR_EOF)
            return fail("Encoding", code);
        PacketHandle packet(av_packet_alloc());
        while (true) {
            const int received = avcodec_receive_packet(m_encoder.get(), packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if (received < 0)
                return fail("Encoding", received);
            av_packet_rescale_ts(packet.get(), m_encoder->time_base, m_videoOut->time_base);
            packet->stream_index = m_videoOut->index;
            if (const int code = av_interleaved_write_frame(m_output, packet.get()); code < 0)
                return fail("Writing video", code);
        }
    }

    bool copyAudio(AVPacket *packet)
    {
        const AVStream *in = m_input.format->streams[m_audioIndex];
        if (packet->pts == AV_NOPTS_VALUE)
            return true;
        const int64_t start = toStream(m_request.startMs, in);
        if (m_request.endMs && packet->pts >= toStream(*m_request.endMs, in)) {
            m_audioDone = true;
            return true;
        }
        if (packet->pts < start)
            return true;
        packet->pts -= start;
        packet->dts = packet->dts == AV_NOPTS_VALUE ? packet->pts : std::max<int64_t>(0, packet->dts - start);
        av_packet_rescale_ts(packet, in->time_base, m_audioOut->time_base);
        packet->stream_index = m_audioOut->index;
        packet->pos = -1;
        if (const int code = av_interleaved_write_frame(m_output, packet); code < 0)
            return fail("Writing audio", code);
        return true;
    }

    const RenderRequest &m_request;
    RenderResult m_result;
    OpenedVideo m_input;
    CodecHandle m_decoder;
    CodecHandle m_encoder;
    FrameHandle m_frame;
    FrameHandle m_yuv;
    AVFormatContext *m_output = nullptr;
    AVStream *m_videoOut = nullptr;
    AVStream *m_audioOut = nullptr;
    SwsContext *m_scaler = nullptr;
    int m_audioIndex = -1;
    int m_rotation = 0;
    bool m_videoDone = false;
    bool m_audioDone = false;
};

} // namespace

} // namespace movara::host

/// The metadata entry: true with the metadata filled in, else false with the reason in the log.
extern "C" Q_DECL_EXPORT bool movaraVideoMetadata(const QString &videoPath, movara::host::VideoMetadata *metadata,
                                                  std::string *log)
{
    return movara::host::readMetadata(videoPath, metadata, log);
}

/// The render entry.
extern "C" Q_DECL_EXPORT void movaraRenderVideo(const movara::host::RenderRequest *request,
                                                movara::host::RenderResult *result)
{
    // The encoders report every render at length; only trouble is worth the log.
    if (av_log_get_level() > AV_LOG_WARNING)
        av_log_set_level(AV_LOG_WARNING);
    *result = movara::host::Renderer(*request).run();
}

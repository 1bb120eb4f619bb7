#include "clip-encoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace movara::catalogue_media {

QString encodeClip(const QString &ffmpeg, const std::vector<QImage> &frames, int fps, const QString &file)
{
    if (frames.empty())
        return QStringLiteral("no frames");
    const QSize size = frames.front().size();
    const QString part = file + QStringLiteral(".part.mp4");
    QDir().mkpath(QFileInfo(file).absolutePath());
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    encoder.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pixel_format"),
                           QStringLiteral("rgb24"), QStringLiteral("-video_size"),
                           QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QStringLiteral("-framerate"),
                           QString::number(fps), QStringLiteral("-i"), QStringLiteral("-"), QStringLiteral("-an"),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryslow"),
                           QStringLiteral("-tune"), QStringLiteral("animation"), QStringLiteral("-crf"), QStringLiteral("30"),
                           QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-threads"), QStringLiteral("1"),
                           QStringLiteral("-flags:v"), QStringLiteral("+bitexact"), QStringLiteral("-map_metadata"), QStringLiteral("-1"),
                           QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-fflags"), QStringLiteral("+bitexact"),
                           part});
    if (!encoder.waitForStarted())
        return QStringLiteral("FFmpeg did not start: ") + encoder.errorString();
    for (const QImage &frame : frames) {
        // Rows without the padding a scan line may carry: FFmpeg reads the pixels back to back.
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
        QByteArray pixels;
        pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        encoder.write(pixels);
        encoder.waitForBytesWritten(-1);
    }
    encoder.closeWriteChannel();
    if (!encoder.waitForFinished(-1) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
        QFile::remove(part);
        return QStringLiteral("FFmpeg failed on ") + file;
    }
    QFile::remove(file);
    if (!QFile::rename(part, file))
        return QStringLiteral("could not write ") + file;
    return {};
}

} // namespace movara::catalogue_media

// Makes the pictures and clips that the shipped catalogue's records name (catalogue-media-jobs.h) into the
// catalogue's media folder, from which the back end installs them into its media store: a JPEG preview for
// every preset, a card for every routine and program, and an MP4 clip for every preset whose preview is a video.
// Usage: catalogue-media-author <catalogue.json> <media folder> <ffmpeg>. The same catalogue gives the same bytes.

#include "catalogue-media-jobs.h"
#include "catalogue-media-painter.h"
#include "clip-encoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

using namespace movara::catalogue_media;

/// Small enough for a list of cards, sharp enough for the exercise page's box.
constexpr int kJpegQuality = 80;

bool writePicture(const QImage &picture, const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString part = file + QStringLiteral(".part");
    if (!picture.save(part, "JPEG", kJpegQuality))
        return false;
    QFile::remove(file);
    return QFile::rename(part, file);
}

int makeMedia(const QString &catalogueFile, const QString &folder, const QString &ffmpeg)
{
    QFile input(catalogueFile);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "catalogue-media: cannot read %s\n", qPrintable(catalogueFile));
        return 1;
    }
    const auto catalogue = movara::backend::Json::parse(input.readAll().toStdString());
    const CatalogueMediaPainter painter;
    for (const MediaJob &job : catalogueMediaJobs(catalogue)) {
        const QString file = QDir(folder).filePath(QString::fromStdString(job.file.fileName));
        if (job.file.kind == movara::backend::catalogue::CatalogueMediaFile::Kind::clip) {
            const QString error = encodeClip(ffmpeg, painter.clipFrames(job.subject), CatalogueMediaPainter::kClipFps, file);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "catalogue-media: %s\n", qPrintable(error));
                return 1;
            }
        } else if (!writePicture(painter.picture(job), file)) {
            std::fprintf(stderr, "catalogue-media: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawn without a screen, whatever the build machine has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: catalogue-media-author <catalogue.json> <media folder> <ffmpeg>\n");
        return 2;
    }
    try {
        return makeMedia(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "catalogue-media: %s\n", error.what());
        return 1;
    }
}

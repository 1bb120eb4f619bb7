#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace movara::catalogue_media {

/// Encodes frames of one size as an H.264 MP4 by FFmpeg: muted, with no encoder names or dates in the file
/// and one encoder thread, so that the same frames give the same bytes at every build. The file is written
/// beside its name first and renamed into place. Answers the error when FFmpeg failed, empty else.
QString encodeClip(const QString &ffmpeg, const std::vector<QImage> &frames, int fps, const QString &file);

} // namespace movara::catalogue_media

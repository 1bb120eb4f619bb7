#pragma once

#include "models/tutor.model.h"

#include <QString>

#include <optional>
#include <string>

namespace movara {

/// The Material icon of a lecture's media type (compared in lower case): a play circle for "video",
/// headphones for "audio", an image for "image", an article for "text", the school otherwise.
QString lectureMediaIcon(const std::optional<std::string> &mediaType);
/// The lectures group's label of a media type: "Video Lecture", "Audio Lecture", "Image Content", "Text
/// Content", "Lecture".
QString lectureMediaTypeLabel(const std::optional<std::string> &mediaType);
/// The row's media type: the attachment's file type when it has one, else the lecture's.
std::optional<std::string> lectureRowMediaType(const Tutor &lecture);
/// The picture a lecture row shows: a video attachment's poster, an image attachment's file, an image
/// lecture's media address; none otherwise (the row shows its media icon).
std::optional<std::string> lectureThumbnailUrl(const Tutor &lecture);
/// The title, or "Untitled Lecture".
QString lectureTitle(const Tutor &lecture);

} // namespace movara

#include "components/shared/lectures/lecture-media.h"

#include "i18n/translations.generated.h"

namespace movara {

namespace {

QString lectureLowerType(const std::optional<std::string> &mediaType)
{
    return mediaType ? QString::fromStdString(*mediaType).toLower() : QString();
}

bool lectureTextNonEmpty(const std::optional<std::string> &text)
{
    return text && !text->empty();
}

} // namespace

QString lectureMediaIcon(const std::optional<std::string> &mediaType)
{
    const QString type = lectureLowerType(mediaType);
    if (type == QLatin1String("video"))
        return QStringLiteral("play_circle_outline");
    if (type == QLatin1String("audio"))
        return QStringLiteral("headphones");
    if (type == QLatin1String("image"))
        return QStringLiteral("image");
    if (type == QLatin1String("text"))
        return QStringLiteral("article");
    return QStringLiteral("school");
}

QString lectureMediaTypeLabel(const std::optional<std::string> &mediaType)
{
    auto *texts = Texts::instance().knowledge();
    const QString type = lectureLowerType(mediaType);
    if (type == QLatin1String("video"))
        return texts->videoLecture();
    if (type == QLatin1String("audio"))
        return texts->audioLecture();
    if (type == QLatin1String("image"))
        return texts->imageContent();
    if (type == QLatin1String("text"))
        return texts->textContent();
    return texts->lecture();
}

std::optional<std::string> lectureRowMediaType(const Tutor &lecture)
{
    if (lecture.attachment && lecture.attachment->fileType)
        return lecture.attachment->fileType;
    return lecture.mediaType;
}

std::optional<std::string> lectureThumbnailUrl(const Tutor &lecture)
{
    if (lecture.attachment) {
        const QString type = lectureLowerType(lecture.attachment->fileType);
        if (type == QLatin1String("video"))
            return lectureTextNonEmpty(lecture.attachment->thumbnailUrl) ? lecture.attachment->thumbnailUrl : std::nullopt;
        if (type == QLatin1String("image"))
            return lectureTextNonEmpty(lecture.attachment->fileUrl) ? lecture.attachment->fileUrl : std::nullopt;
    }
    if (lectureLowerType(lecture.mediaType) == QLatin1String("image") && lectureTextNonEmpty(lecture.mediaUrl))
        return lecture.mediaUrl;
    return std::nullopt;
}

QString lectureTitle(const Tutor &lecture)
{
    return lecture.title ? QString::fromStdString(*lecture.title) : Texts::instance().knowledge()->untitledLecture();
}

} // namespace movara

#include "components/shared/attachments/attachment-rules.h"

#include "i18n/translations.generated.h"

#include <QDir>

namespace movara::attachments {

namespace {

QString attachmentKind(const FileAttachment &attachment)
{
    return QString::fromStdString(attachment.fileType.value_or(""));
}

bool attachmentHasText(const std::optional<std::string> &value)
{
    return value && !value->empty();
}

} // namespace

bool isPrivateImage(const FileAttachment &attachment)
{
    return attachment.requiresAuth.value_or(false) && attachment.docPath.has_value();
}

ThumbnailContent thumbnailContent(const FileAttachment &attachment)
{
    const QString kind = attachmentKind(attachment);
    if (kind == QLatin1String("image")) {
        if (const auto local = attachment.localFile())
            return local->empty() ? ThumbnailContent::LocalImageBytes : ThumbnailContent::LocalImage;
        if (attachment.hasUploadedFile())
            return isPrivateImage(attachment) ? ThumbnailContent::PosterImage : ThumbnailContent::NetworkImage;
    }
    if (kind == QLatin1String("youtube"))
        return ThumbnailContent::Youtube;
    if (kind == QLatin1String("video"))
        return ThumbnailContent::Video;
    return ThumbnailContent::Placeholder;
}

PosterSource posterSource(const FileAttachment &attachment)
{
    const auto bytes = attachment.localThumbnailBytes();
    if (bytes && !bytes->empty())
        return PosterSource::Bytes;
    if (attachment.requiresAuth.value_or(false)) {
        if (attachmentKind(attachment) == QLatin1String("image") && attachment.docPath)
            return PosterSource::SignedImage;
        if (attachment.videoId)
            return PosterSource::SignedPoster;
    }
    if (!attachmentHasText(attachment.thumbnailUrl))
        return PosterSource::Placeholder;
    return PosterSource::Url;
}

FullscreenContent fullscreenContent(const FileAttachment &attachment)
{
    const QString kind = attachmentKind(attachment);
    const auto local = attachment.localFile();
    if (kind == QLatin1String("image")) {
        if (local) {
            if (local->empty())
                return FullscreenContent::ImageBytes;
            return QString::fromStdString(local->string()).startsWith(QLatin1String("blob"))
                       ? FullscreenContent::ImageNetwork
                       : FullscreenContent::ImageFile;
        }
        if (attachment.hasUploadedFile())
            return isPrivateImage(attachment) ? FullscreenContent::PrivateImage : FullscreenContent::ImageNetwork;
    }
    if (kind == QLatin1String("video")) {
        if (local)
            return local->empty() ? FullscreenContent::LocalVideoCopy : FullscreenContent::LocalVideo;
        if (attachment.hasUploadedFile())
            return FullscreenContent::UploadedVideo;
    }
    if (kind == QLatin1String("youtube") && attachment.hasUploadedFile())
        return FullscreenContent::Youtube;
    return FullscreenContent::FileCard;
}

KindLook kindLook(const FileAttachment &attachment)
{
    const QString kind = attachmentKind(attachment);
    if (kind == QLatin1String("pdf"))
        return {QStringLiteral("PDF"), QStringLiteral("picture_as_pdf"), 0xFFF44336};
    if (kind == QLatin1String("image"))
        return {QStringLiteral("Image"), QStringLiteral("image"), 0xFF4CAF50};
    if (kind == QLatin1String("video"))
        return {QStringLiteral("Video"), QStringLiteral("videocam"), 0xFF2196F3};
    if (kind == QLatin1String("youtube"))
        return {QStringLiteral("YouTube"), QStringLiteral("ondemand_video"), 0xFFF44336};
    return {QStringLiteral("File"), QStringLiteral("attach_file"), 0};
}

QString fullscreenTitle(const FileAttachment &attachment)
{
    return attachment.fileName ? QString::fromStdString(*attachment.fileName) : QStringLiteral("Attachment");
}

QString fileCardName(const FileAttachment &attachment)
{
    return attachment.fileName ? QString::fromStdString(*attachment.fileName) : Texts::instance().app()->openExternally()->unknownFile();
}

QString fileCardKind(const FileAttachment &attachment)
{
    const QString kind = attachment.fileType ? attachmentKind(attachment).toUpper() : QStringLiteral("FILE");
    return attachment.hasLocalFile() ? kind + QStringLiteral(" (Not uploaded)") : kind;
}

QString fileCardIcon(const FileAttachment &attachment)
{
    const QString kind = attachmentKind(attachment);
    if (kind == QLatin1String("pdf"))
        return QStringLiteral("picture_as_pdf");
    if (kind == QLatin1String("image"))
        return QStringLiteral("image");
    if (kind == QLatin1String("video"))
        return QStringLiteral("videocam");
    return QStringLiteral("attach_file");
}

QString temporaryCopyPath(const QString &directory, const QString &uniqueId, const QString &mimeType)
{
    QString extension;
    const QString subtype = mimeType.mid(mimeType.lastIndexOf(QLatin1Char('/')) + 1).toLower();
    for (const QChar c : subtype) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            c == QLatin1Char('.') || c == QLatin1Char('+') || c == QLatin1Char('-'))
            extension += c;
    }
    // Dots alone would make a name like "id..", which is harmless inside the folder but names no format.
    if (extension.count(QLatin1Char('.')) == extension.size())
        extension = QStringLiteral("mp4");
    return QDir(directory).filePath(uniqueId + QLatin1Char('.') + extension);
}

} // namespace movara::attachments

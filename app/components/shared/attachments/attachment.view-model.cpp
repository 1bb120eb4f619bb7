#include "components/shared/attachments/attachment.view-model.h"

#include "api/attachment-url-resolver.h"
#include "components/shared/attachments/attachment-rules.h"
#include "components/shared/media/kit-services.singleton.h"
#include "i18n/translations.generated.h"
#include "models/unique-id.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

namespace movara {

namespace {

QUrl attachmentDataUrl(const FileAttachment::Bytes &bytes, const QString &mimeType)
{
    const QByteArray content(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    return QUrl(QStringLiteral("data:%1;base64,%2")
                    .arg(mimeType.isEmpty() ? QStringLiteral("application/octet-stream") : mimeType,
                         QString::fromLatin1(content.toBase64())));
}

FileAttachment::Bytes attachmentBytes(const QByteArray &bytes)
{
    return FileAttachment::Bytes(bytes.begin(), bytes.end());
}

AttachmentUrlResolver *&attachmentInstalledResolver()
{
    static AttachmentUrlResolver *resolver = nullptr;
    return resolver;
}

QString &attachmentCopyDirectory()
{
    static QString directory;
    return directory;
}

} // namespace

void AttachmentModel::setAttachment(FileAttachment attachment)
{
    m_attachment = std::move(attachment);
    emit changed();
}

QVariantMap AttachmentModel::json() const
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(m_attachment.toJson().dump())).toVariant().toMap();
}

void AttachmentModel::setJson(const QVariantMap &json)
{
    FileAttachment attachment =
        FileAttachment::fromJson(Json::parse(QJsonDocument::fromVariant(json).toJson(QJsonDocument::Compact).toStdString()));
    // What is not part of the JSON form stays with the view's record, whichever was set first.
    attachment.isUploading = m_attachment.isUploading;
    attachment.docPath = m_attachment.docPath;
    if (const auto content = m_attachment.localContent())
        attachment.setLocalContent(*content);
    else if (const auto local = m_attachment.localFile())
        attachment.setLocalFile(*local);
    if (const auto preview = m_attachment.localThumbnailBytes())
        attachment.setLocalThumbnailBytes(preview);
    setAttachment(std::move(attachment));
}

QString AttachmentModel::localPath() const
{
    const auto local = m_attachment.localFile();
    return local ? QString::fromStdString(local->string()) : QString();
}

void AttachmentModel::setLocalPath(const QString &path)
{
    if (path.isEmpty())
        m_attachment.forgetLocalFile();
    else
        m_attachment.setLocalFile(path.toStdString());
    emit changed();
}

void AttachmentModel::setIsUploading(bool uploading)
{
    if (m_attachment.isUploading == uploading)
        return;
    m_attachment.isUploading = uploading;
    emit changed();
}

void AttachmentModel::setDocPath(const QString &path)
{
    m_attachment.docPath = path.isEmpty() ? std::nullopt : std::optional(path.toStdString());
    emit changed();
}

void AttachmentModel::setLocalContent(const QByteArray &content, const QString &mimeType)
{
    m_attachment.setLocalContent(attachmentBytes(content));
    if (!mimeType.isEmpty())
        m_attachment.mimeType = mimeType.toStdString();
    emit changed();
}

void AttachmentModel::setLocalThumbnail(const QByteArray &bytes)
{
    m_attachment.setLocalThumbnailBytes(bytes.isEmpty() ? std::nullopt : std::optional(attachmentBytes(bytes)));
    emit changed();
}

AttachmentModel::Thumbnail AttachmentModel::thumbnail() const
{
    return Thumbnail(attachments::thumbnailContent(m_attachment));
}

AttachmentModel::Poster AttachmentModel::poster() const
{
    return Poster(attachments::posterSource(m_attachment));
}

AttachmentModel::Fullscreen AttachmentModel::fullscreen() const
{
    return Fullscreen(attachments::fullscreenContent(m_attachment));
}

QUrl AttachmentModel::localUrl() const
{
    const auto local = m_attachment.localFile();
    if (!local)
        return {};
    if (!local->empty()) {
        const QString path = QString::fromStdString(local->string());
        // Files inside the application's resources are local files to Qt's file classes too.
        return path.startsWith(QLatin1String(":/")) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    }
    const auto content = m_attachment.localContent();
    return content ? attachmentDataUrl(*content, QString::fromStdString(m_attachment.mimeType.value_or(""))) : QUrl();
}

QUrl AttachmentModel::thumbnailBytesUrl() const
{
    const auto bytes = m_attachment.localThumbnailBytes();
    return bytes && !bytes->empty() ? attachmentDataUrl(*bytes, QStringLiteral("image/jpeg")) : QUrl();
}

QString AttachmentModel::kindLabel() const
{
    return attachments::kindLook(m_attachment).label;
}

QString AttachmentModel::kindIcon() const
{
    return attachments::kindLook(m_attachment).icon;
}

QColor AttachmentModel::kindColor() const
{
    const quint32 argb = attachments::kindLook(m_attachment).argb;
    return argb ? QColor::fromRgba(argb) : QColor(Qt::transparent);
}

QString AttachmentModel::title() const
{
    return attachments::fullscreenTitle(m_attachment);
}

QString AttachmentModel::fileCardName() const
{
    return attachments::fileCardName(m_attachment);
}

QString AttachmentModel::fileCardKind() const
{
    return attachments::fileCardKind(m_attachment);
}

QString AttachmentModel::fileCardIcon() const
{
    return attachments::fileCardIcon(m_attachment);
}

QUrl AttachmentModel::fullscreenImageUrl() const
{
    switch (fullscreen()) {
    case ImageBytes:
    case ImageFile:
        return localUrl();
    case ImageNetwork: {
        const QString local = localPath();
        return QUrl(local.isEmpty() ? fileUrl() : local);
    }
    default:
        return {};
    }
}

void AttachmentModel::openExternally()
{
    if (!m_attachment.fileUrl)
        return;
    KitServices::current().openLinkOrExplain(fileUrl(), Texts::instance().app()->openExternally()->cannotOpenFile(),
                                             Texts::instance().app()->openExternally()->cannotOpenFileMessage());
}

void AttachmentAddress::installResolver(AttachmentUrlResolver *resolver)
{
    attachmentInstalledResolver() = resolver;
}

void AttachmentAddress::setAttachment(AttachmentModel *attachment)
{
    if (m_attachment == attachment)
        return;
    m_attachment = attachment;
    emit attachmentChanged();
}

void AttachmentAddress::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void AttachmentAddress::componentComplete()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_attachment) {
        settle(Failed, {});
        return;
    }
    AttachmentUrlResolver &resolver =
        attachmentInstalledResolver() ? *attachmentInstalledResolver() : AttachmentUrlResolver::instance();
    const FileAttachment &attachment = m_attachment->attachment();
    QFuture<std::optional<std::string>> request = m_kind == Image       ? resolver.resolveImageUrl(attachment)
                                                  : m_kind == Thumbnail ? resolver.resolveThumbnailUrl(attachment)
                                                                        : resolver.resolvePlaybackUrl(attachment);
    whenDone(
        this, request,
        [this](const std::optional<std::string> &url) {
            if (url && !url->empty())
                settle(Resolved, QString::fromStdString(*url));
            else
                settle(Failed, {});
        },
        [this](const std::exception &) { settle(Failed, {}); });
}

void AttachmentAddress::settle(State state, const QString &url)
{
    m_state = state;
    m_url = url;
    emit stateChanged();
}

// Shared by the view and the worker that writes the copy; only the interface thread reads `view`.
struct LocalVideoCopy::Save {
    QString path;
    QPointer<LocalVideoCopy> view;
};

LocalVideoCopy::~LocalVideoCopy()
{
    if (!m_path.isEmpty()) {
        // Deleted in the background: the view does not wait for it.
        QThreadPool::globalInstance()->start([path = m_path] { QFile::remove(path); });
    }
}

void LocalVideoCopy::setDirectory(const QString &directory)
{
    attachmentCopyDirectory() = directory;
}

QString LocalVideoCopy::directory()
{
    if (!attachmentCopyDirectory().isEmpty())
        return attachmentCopyDirectory();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("videos"));
}

void LocalVideoCopy::setAttachment(AttachmentModel *attachment)
{
    if (m_attachment == attachment)
        return;
    m_attachment = attachment;
    emit attachmentChanged();
}

void LocalVideoCopy::componentComplete()
{
    if (!m_attachment || m_save)
        return;
    const FileAttachment &attachment = m_attachment->attachment();
    const auto content = attachment.localContent();
    if (!content)
        return;
    m_save = std::make_shared<Save>();
    m_save->path = attachments::temporaryCopyPath(directory(), QString::fromStdString(generateUniqueId()),
                                                  QString::fromStdString(attachment.mimeType.value_or("")));
    m_save->view = this;
    QThreadPool::globalInstance()->start([save = m_save, bytes = *content] {
        QDir().mkpath(QFileInfo(save->path).absolutePath());
        QFile file(save->path);
        const bool saved = file.open(QIODevice::WriteOnly) &&
                           file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) ==
                               qint64(bytes.size());
        file.close();
        QMetaObject::invokeMethod(continuationAnchor(), [save, saved] {
            LocalVideoCopy *self = save->view;
            if (!saved) {
                // The spinner stays; the failure goes to the app's error log.
                log().severe("Saving a video copy failed: " + save->path.toStdString());
                QFile::remove(save->path);
                return;
            }
            if (!self) {
                // The view closed while the copy was being written: nobody plays or deletes it otherwise.
                QFile::remove(save->path);
                return;
            }
            log().fine("Saved file to " + save->path.toStdString());
            log().fine(std::string("File exists: ") + (QFile::exists(save->path) ? "true" : "false"));
            self->m_path = save->path;
            emit self->pathChanged();
        });
    });
}

} // namespace movara

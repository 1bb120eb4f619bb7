#pragma once

#include "models/file-attachment.model.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class AttachmentUrlResolver;

/// One file attachment as the attachment views read it: which content each view shows, the addresses and
/// texts ready to show. Pages set the record; previews and tests may give its JSON form and a local file.
class AttachmentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The record's JSON form; replaces the record.
    Q_PROPERTY(QVariantMap json READ json WRITE setJson NOTIFY changed)
    /// A picked file on this device for the record; an empty text keeps none.
    Q_PROPERTY(QString localPath READ localPath WRITE setLocalPath NOTIFY changed)
    Q_PROPERTY(bool isUploading READ isUploading WRITE setIsUploading NOTIFY changed)
    Q_PROPERTY(QString docPath READ docPath WRITE setDocPath NOTIFY changed)
    Q_PROPERTY(movara::AttachmentModel::Thumbnail thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(movara::AttachmentModel::Poster poster READ poster NOTIFY changed)
    Q_PROPERTY(movara::AttachmentModel::Fullscreen fullscreen READ fullscreen NOTIFY changed)
    Q_PROPERTY(QString fileType READ fileType NOTIFY changed)
    Q_PROPERTY(QString fileUrl READ fileUrl NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY changed)
    Q_PROPERTY(bool hasUploadedFile READ hasUploadedFile NOTIFY changed)
    /// The picked file's address (file URL), or a "data:" address of content held in memory.
    Q_PROPERTY(QUrl localUrl READ localUrl NOTIFY changed)
    /// The preview made on this device as a "data:" address; empty without one.
    Q_PROPERTY(QUrl thumbnailBytesUrl READ thumbnailBytesUrl NOTIFY changed)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY changed)
    Q_PROPERTY(QString kindIcon READ kindIcon NOTIFY changed)
    /// Transparent for the accent colour.
    Q_PROPERTY(QColor kindColor READ kindColor NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString fileCardName READ fileCardName NOTIFY changed)
    Q_PROPERTY(QString fileCardKind READ fileCardKind NOTIFY changed)
    Q_PROPERTY(QString fileCardIcon READ fileCardIcon NOTIFY changed)
    /// The picture the full-screen view zooms: the picked file, its "blob" address or the uploaded address.
    Q_PROPERTY(QUrl fullscreenImageUrl READ fullscreenImageUrl NOTIFY changed)
    Q_PROPERTY(QString failedToLoadImageText READ failedToLoadImageText CONSTANT)
    Q_PROPERTY(QString openExternallyText READ openExternallyText CONSTANT)
public:
    enum Thumbnail { LocalImage, LocalImageBytes, PosterImage, NetworkImage, Youtube, Video, KindPlaceholder };
    Q_ENUM(Thumbnail)
    enum Poster { PosterBytes, SignedImage, SignedPoster, NoPoster, PosterUrl };
    Q_ENUM(Poster)
    enum Fullscreen { ImageBytes, ImageFile, ImageNetwork, PrivateImage, LocalVideoCopy, LocalVideo, UploadedVideo,
                      YoutubeVideo, FileCard };
    Q_ENUM(Fullscreen)

    using QObject::QObject;

    const FileAttachment &attachment() const { return m_attachment; }
    void setAttachment(FileAttachment attachment);

    QVariantMap json() const;
    void setJson(const QVariantMap &json);
    QString localPath() const;
    void setLocalPath(const QString &path);
    bool isUploading() const { return m_attachment.isUploading; }
    void setIsUploading(bool uploading);
    QString docPath() const { return QString::fromStdString(m_attachment.docPath.value_or("")); }
    void setDocPath(const QString &path);
    /// Content held in memory only, as pasted or dropped content is.
    Q_INVOKABLE void setLocalContent(const QByteArray &content, const QString &mimeType);
    Q_INVOKABLE void setLocalThumbnail(const QByteArray &bytes);

    Thumbnail thumbnail() const;
    Poster poster() const;
    Fullscreen fullscreen() const;
    QString fileType() const { return QString::fromStdString(m_attachment.fileType.value_or("")); }
    QString fileUrl() const { return QString::fromStdString(m_attachment.fileUrl.value_or("")); }
    QString thumbnailUrl() const { return QString::fromStdString(m_attachment.thumbnailUrl.value_or("")); }
    bool hasUploadedFile() const { return m_attachment.hasUploadedFile(); }
    QUrl localUrl() const;
    QUrl thumbnailBytesUrl() const;
    QString kindLabel() const;
    QString kindIcon() const;
    QColor kindColor() const;
    QString title() const;
    QString fileCardName() const;
    QString fileCardKind() const;
    QString fileCardIcon() const;
    QUrl fullscreenImageUrl() const;
    static QString failedToLoadImageText() { return QStringLiteral("Failed to load image"); }
    static QString openExternallyText() { return QStringLiteral("Open in external app"); }

    /// Opens the uploaded file in the desktop's application for it; nothing without an address. An address
    /// the link opener refuses (only web and mail addresses open) is shown in the "Cannot open file" dialog.
    Q_INVOKABLE void openExternally();

signals:
    void changed();

private:
    FileAttachment m_attachment;
};

/// An address of an attachment that may need the media resolver: a private picture's or video's signed
/// address, a video's playback or poster address. The request starts once, when the view is complete, and
/// is not repeated when the attachment changes afterwards.
class AttachmentAddress : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(movara::AttachmentModel *attachment READ attachment WRITE setAttachment NOTIFY attachmentChanged)
    Q_PROPERTY(movara::AttachmentAddress::Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(movara::AttachmentAddress::State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString url READ url NOTIFY stateChanged)
public:
    enum Kind { Image, Thumbnail, Playback };
    Q_ENUM(Kind)
    /// Failed covers a failed request, no address and an empty one.
    enum State { Pending, Resolved, Failed };
    Q_ENUM(State)

    using QObject::QObject;

    /// The resolver the requests go to: the process's own unless another is installed (previews, tests).
    static void installResolver(AttachmentUrlResolver *resolver);

    AttachmentModel *attachment() const { return m_attachment; }
    void setAttachment(AttachmentModel *attachment);
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    State state() const { return m_state; }
    QString url() const { return m_url; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void attachmentChanged();
    void kindChanged();
    void stateChanged();

private:
    void settle(State state, const QString &url);

    AttachmentModel *m_attachment = nullptr;
    Kind m_kind = Image;
    State m_state = Pending;
    QString m_url;
    bool m_started = false;
};

/// The temporary copy that plays a picked video held in memory: saved when the view is complete under a
/// unique name in the app's cache folder, deleted when the view goes, and also when the save ends after that.
class LocalVideoCopy : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(movara::AttachmentModel *attachment READ attachment WRITE setAttachment NOTIFY attachmentChanged)
    /// Empty until the copy exists.
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
public:
    using QObject::QObject;
    ~LocalVideoCopy() override;

    /// Where copies go: "videos" under the app's cache folder unless a test sets another.
    static void setDirectory(const QString &directory);
    static QString directory();

    AttachmentModel *attachment() const { return m_attachment; }
    void setAttachment(AttachmentModel *attachment);
    QString path() const { return m_path; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void attachmentChanged();
    void pathChanged();

private:
    struct Save;

    AttachmentModel *m_attachment = nullptr;
    QString m_path;
    std::shared_ptr<Save> m_save;
};

} // namespace movara

#pragma once

#include "models/file-attachment.model.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class FileSelection;

/// The state behind SingleFileInput: one image, video or YouTube attachment of an editor's record, or the
/// chips to add one. The input is controlled: each change goes to the owner's callback, and the owner hands
/// back the value to show; without an owner (a preview) it keeps the change itself.
class SingleFileInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowVideo READ allowVideo WRITE setAllowVideo NOTIFY changed)
    Q_PROPERTY(bool allowYoutube READ allowYoutube WRITE setAllowYoutube NOTIFY changed)
    Q_PROPERTY(bool showTutorialToggle READ showTutorialToggle WRITE setShowTutorialToggle NOTIFY changed)
    Q_PROPERTY(bool hasAttachment READ hasAttachment NOTIFY changed)
    Q_PROPERTY(bool showVideoChip READ showVideoChip NOTIFY changed)
    Q_PROPERTY(bool showTutorialCheckbox READ showTutorialCheckbox NOTIFY changed)
    Q_PROPERTY(bool isTutorial READ isTutorial NOTIFY changed)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(QUrl previewSource READ previewSource NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    using OnAttachmentChanged = std::function<void(const std::optional<FileAttachment> &)>;

    explicit SingleFileInputViewModel(QObject *parent = nullptr);

    bool allowVideo() const { return m_allowVideo; }
    void setAllowVideo(bool allow);
    bool allowYoutube() const { return m_allowYoutube; }
    void setAllowYoutube(bool allow);
    bool showTutorialToggle() const { return m_showTutorialToggle; }
    void setShowTutorialToggle(bool show);
    /// Set once by the edition; the video chip and the tutorial mark belong to the coaching platform.
    void setIsCoachingPlatform(bool on);

    const std::optional<FileAttachment> &attachment() const { return m_attachment; }
    void setAttachment(std::optional<FileAttachment> attachment);
    void setOnAttachmentChanged(OnAttachmentChanged callback) { m_onChanged = std::move(callback); }
    void setFileSelection(FileSelection *selection) { m_selection = selection; }

    bool hasAttachment() const { return m_attachment.has_value(); }
    bool showVideoChip() const { return m_allowVideo && m_isCoachingPlatform; }
    bool isVideo() const;
    bool showTutorialCheckbox() const { return m_showTutorialToggle && isVideo() && m_isCoachingPlatform; }
    bool isTutorial() const { return m_attachment && m_attachment->isTutorial.value_or(false); }
    QString fileName() const;
    QUrl previewSource() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void addImage();
    Q_INVOKABLE void addVideo();
    /// The address typed into the YouTube dialog: true when it held a video id and became the attachment,
    /// false (the dialog stays open for a correction) otherwise.
    Q_INVOKABLE bool submitYoutubeUrl(const QString &text);
    Q_INVOKABLE void setTutorial(bool tutorial);
    Q_INVOKABLE void remove();

signals:
    void changed();
    void busyChanged();

private:
    void pick(const std::string &kind);
    void request(std::optional<FileAttachment> attachment);

    bool m_allowVideo = false;
    bool m_allowYoutube = false;
    bool m_showTutorialToggle = false;
    bool m_isCoachingPlatform = false;
    bool m_busy = false;
    std::optional<FileAttachment> m_attachment;
    OnAttachmentChanged m_onChanged;
    FileSelection *m_selection = nullptr;
};

} // namespace movara

#include "components/shared/media/single-file-input.view-model.h"

#include "components/shared/media/file-selection.h"
#include "components/shared/media/kit-services.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "utils/youtube-utils.h"

#include <QByteArray>

namespace movara {

SingleFileInputViewModel::SingleFileInputViewModel(QObject *parent)
    : QObject(parent), m_isCoachingPlatform(KitServices::current().isCoachingPlatform()),
      m_selection(KitServices::current().fileSelection())
{
}

#define MOVARA_SINGLE_FILE_SETTER(setter, member)                                                                      \
    void SingleFileInputViewModel::setter(bool value)                                                                  \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit changed();                                                                                                \
    }
MOVARA_SINGLE_FILE_SETTER(setAllowVideo, m_allowVideo)
MOVARA_SINGLE_FILE_SETTER(setAllowYoutube, m_allowYoutube)
MOVARA_SINGLE_FILE_SETTER(setShowTutorialToggle, m_showTutorialToggle)
MOVARA_SINGLE_FILE_SETTER(setIsCoachingPlatform, m_isCoachingPlatform)
#undef MOVARA_SINGLE_FILE_SETTER

void SingleFileInputViewModel::setAttachment(std::optional<FileAttachment> attachment)
{
    m_attachment = std::move(attachment);
    emit changed();
}

bool SingleFileInputViewModel::isVideo() const
{
    return m_attachment && (m_attachment->fileType == "video" || m_attachment->fileType == "youtube");
}

QString SingleFileInputViewModel::fileName() const
{
    return m_attachment ? QString::fromStdString(m_attachment->fileName.value_or("")) : QString();
}

QUrl SingleFileInputViewModel::previewSource() const
{
    if (!m_attachment)
        return {};
    if (const auto bytes = m_attachment->localThumbnailBytes()) {
        const QByteArray data(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size()));
        return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(data.toBase64()));
    }
    if (m_attachment->thumbnailUrl && !m_attachment->thumbnailUrl->empty())
        return QUrl(QString::fromStdString(*m_attachment->thumbnailUrl));
    if (m_attachment->fileType == "image") {
        if (const auto file = m_attachment->localFile())
            return QUrl::fromLocalFile(QString::fromStdString(file->string()));
        if (m_attachment->fileUrl)
            return QUrl(QString::fromStdString(*m_attachment->fileUrl));
    }
    return {};
}

void SingleFileInputViewModel::request(std::optional<FileAttachment> attachment)
{
    if (m_onChanged)
        m_onChanged(attachment);
    else
        setAttachment(std::move(attachment));
}

void SingleFileInputViewModel::pick(const std::string &kind)
{
    if (!m_selection || m_busy) {
        if (!m_selection)
            log().warning("No file selection to pick " + kind + " with");
        return;
    }
    m_busy = true;
    emit busyChanged();
    whenDone(this, m_selection->handleFileSelection(kind),
        [this](const std::vector<FileAttachment> &attachments) {
            m_busy = false;
            emit busyChanged();
            if (!attachments.empty())
                request(attachments.front());
        },
        [this](const std::exception &) {
            m_busy = false;
            emit busyChanged();
        });
}

void SingleFileInputViewModel::addImage()
{
    pick("images");
}

void SingleFileInputViewModel::addVideo()
{
    if (showVideoChip())
        pick("video");
}

bool SingleFileInputViewModel::submitYoutubeUrl(const QString &text)
{
    const std::string trimmed = text.trimmed().toStdString();
    const auto id = extractYoutubeVideoId(trimmed);
    if (!id)
        return false;
    request(FileAttachment::fromYoutubeUrl(trimmed, *id));
    return true;
}

void SingleFileInputViewModel::setTutorial(bool tutorial)
{
    if (!m_attachment)
        return;
    FileAttachment changedAttachment = *m_attachment;
    changedAttachment.isTutorial = tutorial;
    request(changedAttachment);
}

void SingleFileInputViewModel::remove()
{
    if (!m_attachment)
        return;
    FileAttachment removed = *m_attachment;
    removed.forgetLocalFile();
    removed.setLocalThumbnailBytes(std::nullopt);
    request(std::nullopt);
}

} // namespace movara

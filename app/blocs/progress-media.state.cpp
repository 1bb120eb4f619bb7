#include "blocs/progress-media.state.h"

#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <QPointer>

#include <algorithm>

namespace movara {

ProgressMediaState::ProgressMediaState(Upload upload, QObject *parent) : QObject(parent), m_upload(std::move(upload))
{
    if (!m_upload)
        m_upload = [](std::shared_ptr<FileAttachment> attachment, media::UploadOptions options) {
            return media::uploadAttachmentFileBunnyCDN(std::move(attachment), std::move(options));
        };
}

const std::vector<ProgressMedia> &ProgressMediaState::streamForWorkout(const std::string &uid, const std::string &workoutId)
{
    const std::string key = keyOf(uid, workoutId);
    std::vector<ProgressMedia> &media = m_workoutMedia[key];
    if (!m_workoutMediaSubscriptions.contains(key)) {
        QPointer<ProgressMediaState> self(this);
        try {
            m_workoutMediaSubscriptions[key] = firestore::listenProgressMediaForWorkout(
                uid, workoutId, [self, key](const std::vector<ProgressMedia> &list) {
                    if (!self)
                        return;
                    std::vector<ProgressMedia> sorted = list;
                    std::stable_sort(sorted.begin(), sorted.end(),
                                     [](const ProgressMedia &a, const ProgressMedia &b) { return a.createdAt > b.createdAt; });
                    self->m_workoutMedia[key] = std::move(sorted);
                    emit self->workoutMediaChanged(QString::fromStdString(key));
                });
        } catch (const std::exception &error) {
            log().severe("ProgressMediaState listen failed for " + key + " " + error.what());
        }
    }
    return media;
}

QFuture<ProgressMedia> ProgressMediaState::addPhoto(const std::optional<std::string> &caption, const std::filesystem::path &file,
                                                    const std::string &fileType, std::function<void(double)> onProgress,
                                                    const std::optional<std::string> &workoutId,
                                                    const std::optional<std::string> &workoutName)
{
    const std::optional<std::string> uid = services::signedInUserId();
    if (!uid)
        return QtFuture::makeExceptionalFuture<ProgressMedia>(std::make_exception_ptr(std::runtime_error("Not logged in")));
    auto attachment = std::make_shared<FileAttachment>(FileAttachment::fromLocalFile(file, fileType));
    media::UploadOptions options;
    options.contextType = "progress-media";
    options.onProgress = std::move(onProgress);
    // Body pictures are private in every edition: images go to protected storage through the back end and
    // videos to the signed library, so the client never holds a storage key and every address is signed.
    options.usePrivateStorage = fileType == "image";
    options.useSignedLibrary = fileType == "video";
    std::optional<std::string> trimmed;
    if (caption) {
        const auto first = caption->find_first_not_of(" \t\r\n");
        if (first != std::string::npos)
            trimmed = caption->substr(first, caption->find_last_not_of(" \t\r\n") - first + 1);
    }
    return chainFor<ProgressMedia>(this, m_upload(attachment, std::move(options)),
                                   [attachment, uid, workoutId, workoutName, trimmed] {
                                       ProgressMedia media(*uid, *attachment, workoutId, workoutName, trimmed);
                                       // Signed addresses of private images are resolved through their document.
                                       media.attachment.docPath = "ProgressMedia/" + media.id;
                                       return firestore::pushProgressMedia(media).then([media] { return media; });
                                   });
}

QFuture<void> ProgressMediaState::removePhoto(const ProgressMedia &media)
{
    return firestore::deleteProgressMedia(media.id);
}

} // namespace movara

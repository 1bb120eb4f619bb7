// The own clip of MlCaptureState: its recording marks, metadata and upload.
#include "blocs/ml-capture.state.h"

#include "api/ml_capture_db.h"
#include "blocs/ml-capture.ids.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <memory>
#include <system_error>

namespace movara {

namespace {

/// Whether the file lies inside the folder once links and ".." are resolved.
bool liesInside(const std::filesystem::path &file, const std::filesystem::path &folder)
{
    std::error_code error;
    const std::filesystem::path resolvedFile = std::filesystem::canonical(file, error);
    if (error)
        return false;
    const std::filesystem::path resolvedFolder = std::filesystem::canonical(folder, error);
    if (error)
        return false;
    const std::filesystem::path relative = resolvedFile.lexically_relative(resolvedFolder);
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

} // namespace

QFuture<void> MlCaptureState::updateOwnClip(const MlCaptureClipUpdate &update)
{
    if (!m_joinedSessionId || !m_ownClipId)
        return QtFuture::makeReadyFuture();
    return MlCaptureDb::updateClip(*m_ownClipId, *m_joinedSessionId, update);
}

QFuture<void> MlCaptureState::updateOwnClipMetadata(const std::optional<MlCaptureClipAngle> &angle, bool clearAngle,
                                                    const std::optional<std::string> &deviceLabel)
{
    return updateOwnClip({.deviceLabel = deviceLabel, .angle = angle, .clearAngle = clearAngle});
}

QFuture<void> MlCaptureState::markOwnClipRecording(int64_t startedAtUtcMs)
{
    return updateOwnClip({.status = MlCaptureClipStatus::recording, .videoStartUtc = startedAtUtcMs});
}

QFuture<void> MlCaptureState::markOwnClipStopped(int64_t durationMs)
{
    return updateOwnClip({.status = MlCaptureClipStatus::stopped, .durationMs = durationMs});
}

QFuture<void> MlCaptureState::resetOwnClipForRetake()
{
    if (!m_joinedSessionId || !m_ownClipId)
        return QtFuture::makeReadyFuture();
    return MlCaptureDb::resetClipRecordingState(*m_ownClipId, *m_joinedSessionId);
}

QFuture<void> MlCaptureState::uploadOwnClip(const QString &file)
{
    if (!m_joinedSessionId || !m_ownClipId) {
        log().info("[MlCaptureState] uploadOwnClip skipped \u2014 session=" + m_joinedSessionId.value_or("none") +
                   " clip=" + m_ownClipId.value_or("none"));
        return QtFuture::makeReadyFuture();
    }
    const std::string sessionId = *m_joinedSessionId;
    const std::string clipId = *m_ownClipId;
    const QFileInfo info(file);
    log().info("[MlCaptureState] uploading clip " + clipId + " (" + std::to_string(info.exists() ? info.size() : -1) +
               " bytes)");
    const auto markFailed = [this, sessionId, clipId](const std::string &why, std::exception_ptr failure) {
        MlCaptureClipUpdate failed{.status = MlCaptureClipStatus::failed, .errorMessage = why};
        return chainFor<void>(this, MlCaptureDb::updateClip(clipId, sessionId, failed),
                              [failure]() -> QFuture<void> { std::rethrow_exception(failure); });
    };
    // The session id may come from another device's document, and both ids become a storage path.
    if (!mlcapture::isStorageSafeId(sessionId) || !mlcapture::isStorageSafeId(clipId)) {
        const std::string why = "Refused to upload: a capture id may hold only 1 to 64 letters, digits, \"_\" and \"-\"";
        log().warning("[MlCaptureState] " + why);
        return markFailed(why, std::make_exception_ptr(MlCaptureError(why)));
    }
    MlCaptureClipUpdate started{.status = MlCaptureClipStatus::uploading, .uploadProgress = 0.0};
    const Upload upload = m_services.upload;
    return chainFor<void>(this, MlCaptureDb::updateClip(clipId, sessionId, started), [=, this] {
        const auto onProgress = [this, sessionId, clipId](double fraction) {
            // Not awaited: the next value overtakes a slow write, and the last one is 1.
            leaveRunning(this, MlCaptureDb::updateClip(clipId, sessionId, {.uploadProgress = fraction}),
                         "[MlCaptureState] progress write");
        };
        auto promise = startedPromise<void>();
        whenDone(
            this, futureOf([&] { return upload(file, onProgress, sessionId + "/" + clipId + ".mp4"); }),
            [=, this](const std::string &address) {
                MlCaptureClipUpdate done{.status = MlCaptureClipStatus::uploaded, .uploadProgress = 1.0, .bunnyUrl = address};
                whenDone(
                    this, MlCaptureDb::updateClip(clipId, sessionId, done),
                    [=, this] {
                        deleteIfOwnRecording(file);
                        promise->finish();
                    },
                    [promise](const std::exception &) {
                        promise->setException(std::current_exception());
                        promise->finish();
                    });
            },
            [=, this](const std::exception &error) {
                log().severe(std::string("[MlCaptureState] clip upload failed: ") + error.what());
                whenDone(
                    this, markFailed(error.what(), std::current_exception()), [promise] { promise->finish(); },
                    [promise](const std::exception &) {
                        promise->setException(std::current_exception());
                        promise->finish();
                    });
            });
        return promise->future();
    });
}

void MlCaptureState::deleteIfOwnRecording(const QString &file) const
{
    const std::filesystem::path path(file.toStdString());
    if (!std::filesystem::exists(path))
        return;
    const std::filesystem::path folder = std::filesystem::path(m_services.documentsDirectory()) / kRecordingsFolder;
    // The page hands over what it recorded; anything else the user owns stays where it is.
    if (!liesInside(path, folder)) {
        log().warning("[MlCaptureState] kept an uploaded file outside the recordings folder: " + path.string());
        return;
    }
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        log().warning("[MlCaptureState] could not delete uploaded file: " + error.message());
}

} // namespace movara

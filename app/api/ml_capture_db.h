#pragma once

// The documents of multi-device capture sessions: "MlCaptureSessions/{sessionId}" and one clip per device
// under "MlCaptureSessions/{sessionId}/clips/{clipId}".

#include "models/ml-capture-clip.model.h"
#include "models/ml-capture-session.model.h"
#include "sdk/document-database.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The fields of one clip update; only the given ones are written.
struct MlCaptureClipUpdate {
    std::optional<MlCaptureClipStatus> status;
    /// Epoch milliseconds of the recording start.
    std::optional<int64_t> videoStartUtc;
    std::optional<double> uploadProgress;
    std::optional<std::string> bunnyUrl;
    std::optional<int64_t> durationMs;
    std::optional<std::string> errorMessage;
    std::optional<std::string> deviceLabel;
    std::optional<MlCaptureClipAngle> angle;
    /// Deletes "angle", whatever angle is given.
    bool clearAngle = false;
};

/// The document access of capture sessions. Nothing here catches a failed request: the capture state
/// holder handles every failure. Updates name single fields, so that devices writing different fields at once never overwrite
/// each other.
class MlCaptureDb {
public:
    static DocumentReference sessionRef(const std::string &sessionId);
    static CollectionReference clipsRef(const std::string &sessionId);
    static DocumentReference clipRef(const std::string &sessionId, const std::string &clipId);

    /// The session a document holds, its id put under "id"; throws on a malformed one.
    static MlCaptureSession sessionOf(const Json &data, const std::string &id);
    /// Writes the session whole, created now by the store's clock.
    static QFuture<void> createSession(const MlCaptureSession &session);
    /// Sets the status; the stamps are set in the same update, so every device sees both together.
    static QFuture<void> updateSessionStatus(const std::string &sessionId, MlCaptureSessionStatus status,
                                             bool stampStarted = false, bool stampStopped = false);
    /// "negative" is always written (null when not given); clearName deletes "name" even when one is given.
    static QFuture<void> updateSessionMetadata(const std::string &sessionId, const std::optional<std::string> &exerciseId,
                                               const std::optional<std::string> &name, bool clearName,
                                               std::optional<bool> negative);
    static QFuture<void> setNextSessionId(const std::string &nextSessionId, const std::string &sessionId);
    /// Sends nothing when the update names no field. Note the order: the clip id first.
    static QFuture<void> updateClip(const std::string &clipId, const std::string &sessionId, const MlCaptureClipUpdate &update);
    /// Back to "joined" before a retake: progress 0, the recording's fields deleted.
    static QFuture<void> resetClipRecordingState(const std::string &clipId, const std::string &sessionId);

    // The documents of the watches below are written by other devices: one that does not read as its
    // record reaches onError like a failure of the stream, and the stream goes on.

    /// Every snapshot of the session; none while it does not exist.
    static std::unique_ptr<ListenerRegistration> watchSession(const std::string &sessionId,
                                                              std::function<void(const std::optional<MlCaptureSession> &)> onChange,
                                                              ErrorListener onError = {});
    /// Every snapshot of the session's clips, in the order they joined.
    static std::unique_ptr<ListenerRegistration> watchClips(const std::string &sessionId,
                                                            std::function<void(const std::vector<MlCaptureClip> &)> onChange,
                                                            ErrorListener onError = {});
    /// The sessions still going (idle, armed, recording, stopping) that the caller may read, newest first;
    /// those without a creation time last.
    static std::unique_ptr<ListenerRegistration> watchLiveSessions(
        std::function<void(const std::vector<MlCaptureSession> &)> onChange, ErrorListener onError = {});
};

} // namespace movara

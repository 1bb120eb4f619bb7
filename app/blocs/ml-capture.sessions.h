#pragma once

#include "models/ml-capture-clip.model.h"
#include "models/ml-capture-session.model.h"
#include "utils/latest-value.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara {

/// A capture-session operation refused before anything was written (a state error); its text is shown after
/// the page's own.
class MlCaptureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How this device appears in a capture session.
struct MlCaptureDevice {
    std::optional<MlCaptureClipAngle> angle;
    std::string deviceLabel;
    std::string deviceName;
};

/// A session this device creates and joins as main.
struct MlCaptureNewSession {
    MlCaptureDevice device;
    std::string exerciseId;
    std::optional<std::string> name;
    bool negative = false;
};

/// What the capture page needs of this device's part in capture sessions: the streams it shows and the
/// operations it starts. The process-wide holder serves it; page tests give a fake.
class IMlCaptureSessions {
public:
    virtual ~IMlCaptureSessions() = default;

    virtual QFuture<std::string> ensureDeviceId() = 0;
    virtual void startWatchingLiveSessions() = 0;
    virtual void stopWatchingLiveSessions() = 0;

    virtual QFuture<MlCaptureSession> createAndJoinSession(const MlCaptureNewSession &session) = 0;
    virtual QFuture<void> joinSession(const std::string &sessionId, const MlCaptureDevice &device) = 0;
    virtual void leaveSession() = 0;
    virtual QFuture<MlCaptureSession> startNewTakeAsMain() = 0;

    virtual QFuture<void> mainStartRecording() = 0;
    virtual QFuture<void> mainStopRecording() = 0;
    virtual QFuture<void> mainForceComplete() = 0;
    virtual QFuture<void> mainRetake() = 0;
    virtual QFuture<void> updateSessionMetadata(bool clearName, const std::optional<std::string> &exerciseId,
                                                const std::optional<std::string> &name, std::optional<bool> negative) = 0;

    virtual QFuture<void> updateOwnClipMetadata(const std::optional<MlCaptureClipAngle> &angle, bool clearAngle,
                                                const std::optional<std::string> &deviceLabel) = 0;
    virtual QFuture<void> markOwnClipRecording(int64_t startedAtUtcMs) = 0;
    virtual QFuture<void> markOwnClipStopped(int64_t durationMs) = 0;
    virtual QFuture<void> resetOwnClipForRetake() = 0;
    virtual QFuture<void> uploadOwnClip(const QString &file) = 0;

    virtual LatestValue<std::vector<MlCaptureSession>> &liveSessionsSubject() = 0;
    virtual LatestValue<std::optional<MlCaptureSession>> &activeSessionSubject() = 0;
    virtual LatestValue<std::vector<MlCaptureClip>> &clipsSubject() = 0;
    virtual std::optional<MlCaptureClip> ownClip() const = 0;
};

} // namespace movara

#pragma once

#include "blocs/ml-capture.sessions.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara {

class IPreferences;
class ListenerRegistration;
struct MlCaptureClipUpdate;

/// This device's part in multi-device capture sessions, which devices coordinate only through the
/// session and clip documents: its stable id, the live sessions, the joined session and its clips, the
/// main device's commands, the device's own clip, and the automatic steps that keep a take moving (the
/// main device completes or resets a take; followers move on to the next take by themselves). One per
/// process, made on first use and kept across changes of account.
class MlCaptureState : public QObject, public IMlCaptureSessions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The capture sessions holder is the application's")
    Q_PROPERTY(bool hasActiveSession READ hasActiveSession NOTIFY activeSessionChanged)
    Q_PROPERTY(bool isMain READ isMain NOTIFY clipsChanged)
public:
    static constexpr const char *kDeviceIdKey = "ml_capture_device_id";
    /// The folder of the documents directory where the capture page keeps its clips.
    static constexpr const char *kRecordingsFolder = "ml_captures";

    /// Puts the file at the path below the storage's capture folder and answers its address; reports
    /// progress from 0 to 1.
    using Upload = std::function<QFuture<std::string>(const QString &file, std::function<void(double)> onProgress,
                                                      const std::string &clipPath)>;

    struct Services {
        IPreferences *preferences = nullptr;
        std::function<std::optional<std::string>()> signedInUid;
        /// The signed-in user's organisation, whose coaches may then see and join the sessions they create.
        std::function<std::optional<std::string>()> organizationId;
        std::function<std::string()> documentsDirectory;
        /// The content network's storage by default.
        Upload upload;
    };

    using Device = MlCaptureDevice;
    using NewSession = MlCaptureNewSession;

    explicit MlCaptureState(Services services, QObject *parent = nullptr);
    ~MlCaptureState() override;

    /// The device id: cached, else the stored one, else a new version-4 UUID that is stored first.
    QFuture<std::string> ensureDeviceId() override;

    /// Publishes the live sessions the signed-in user may see until stopped; with nobody signed in an
    /// empty list, and nothing is watched.
    void startWatchingLiveSessions() override;
    /// The last list stays published.
    void stopWatchingLiveSessions() override;

    /// Creates an idle session of the signed-in user and joins it as main. Fails with "Not signed in".
    QFuture<MlCaptureSession> createAndJoinSession(const NewSession &session) override;
    /// Joins an idle session as a follower. Fails with "Not signed in", "Session not found", "Session
    /// empty", "Session is no longer joinable (status=…)" or the back end's refusal.
    QFuture<void> joinSession(const std::string &sessionId, const Device &device) override;
    /// Stops following the session; its documents keep this device's clip.
    void leaveSession() override;
    /// Main only: a new idle session of the same exercise, named as the next take on the current one so
    /// that the followers move to it, and joined as main.
    QFuture<MlCaptureSession> startNewTakeAsMain() override;

    // Main only; each fails with "No active session" or the main-only refusal and writes nothing then.
    QFuture<void> mainStartRecording() override;
    QFuture<void> mainStopRecording() override;
    QFuture<void> mainForceComplete() override;
    /// Also fails unless the session is recording.
    QFuture<void> mainRetake() override;
    QFuture<void> updateSessionMetadata(bool clearName, const std::optional<std::string> &exerciseId,
                                        const std::optional<std::string> &name, std::optional<bool> negative) override;

    // The own clip; each does nothing without a joined session and an own clip.
    QFuture<void> updateOwnClipMetadata(const std::optional<MlCaptureClipAngle> &angle, bool clearAngle,
                                        const std::optional<std::string> &deviceLabel) override;
    /// The recording's start in epoch milliseconds.
    QFuture<void> markOwnClipRecording(int64_t startedAtUtcMs) override;
    QFuture<void> markOwnClipStopped(int64_t durationMs) override;
    QFuture<void> resetOwnClipForRetake() override;
    /// Uploads the recorded file as the own clip, writing its progress, and marks it uploaded with its
    /// address; the file is deleted afterwards only when it lies in the App's recordings folder. A failed
    /// (or refused) upload marks the clip failed with the error's text and fails with that error; the file
    /// stays.
    QFuture<void> uploadOwnClip(const QString &file) override;

    LatestValue<std::vector<MlCaptureSession>> &liveSessionsSubject() override { return m_liveSessions; }
    LatestValue<std::optional<MlCaptureSession>> &activeSessionSubject() override { return m_activeSession; }
    LatestValue<std::vector<MlCaptureClip>> &clipsSubject() override { return m_clips; }

    std::optional<MlCaptureSession> activeSession() const;
    std::vector<MlCaptureClip> activeClips() const;
    /// The clip of this device in the joined session; none while the device id is not known.
    std::optional<MlCaptureClip> ownClip() const override;
    bool isMain() const;
    bool hasActiveSession() const { return activeSession().has_value(); }

signals:
    void activeSessionChanged();
    void clipsChanged();

private:
    QFuture<void> joinSessionAs(const std::string &sessionId, const std::string &exerciseId, bool isMain,
                                const Device &device);
    void attachSessionSubscriptions(const std::string &sessionId);
    void cancelSessionSubscriptions();
    /// Why this device may not act as main now; none when it may.
    std::optional<std::string> mainRefusal(const char *notMain) const;
    QFuture<void> setStatus(MlCaptureSessionStatus status, bool stampStarted = false, bool stampStopped = false);
    /// The own clip's update, or nothing without a joined session and an own clip.
    QFuture<void> updateOwnClip(const MlCaptureClipUpdate &update);
    /// The session the signed-in user creates now; fails without one.
    MlCaptureSession newSessionOf(const std::string &exerciseId, const std::optional<std::string> &name, bool negative) const;
    void deleteIfOwnRecording(const QString &file) const;

    void maybeAutoFollow(const MlCaptureSession &session);
    void maybeAutoComplete(const std::string &sessionId, const std::vector<MlCaptureClip> &clips);
    void maybeAutoIdleAfterAbort(const std::string &sessionId, const std::vector<MlCaptureClip> &clips);

    Services m_services;
    LatestValue<std::vector<MlCaptureSession>> m_liveSessions;
    LatestValue<std::optional<MlCaptureSession>> m_activeSession;
    LatestValue<std::vector<MlCaptureClip>> m_clips;
    std::unique_ptr<ListenerRegistration> m_liveSubscription;
    std::unique_ptr<ListenerRegistration> m_sessionSubscription;
    std::unique_ptr<ListenerRegistration> m_clipsSubscription;
    /// Tells the callbacks of replaced subscriptions apart from the current ones.
    uint64_t m_subscriptionGeneration = 0;
    std::optional<std::string> m_deviceId;
    std::optional<QFuture<std::string>> m_deviceIdLoad;
    std::optional<std::string> m_joinedSessionId;
    std::optional<std::string> m_ownClipId;
    std::optional<std::string> m_followTarget;
};

} // namespace movara

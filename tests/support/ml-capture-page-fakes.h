#pragma once

#include "blocs/ml-capture.sessions.h"
#include "players/camera-service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::test_support {

/// A camera whose recordings are real files: stopping writes the recorded bytes into its own folder.
class FakeCaptureController : public ICameraController {
public:
    FakeCaptureController(CameraDescription camera, QString folder) : m_camera(std::move(camera)), m_folder(std::move(folder)) {}
    const CameraDescription &description() const override { return m_camera; }
    QFuture<void> initialize() override
    {
        initialized = true;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> dispose() override
    {
        initialized = false;
        return QtFuture::makeReadyFuture();
    }
    void lockCaptureOrientation() override {}
    QFuture<void> startImageStream(FrameHandler) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> stopImageStream() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> startVideoRecording(FrameHandler) override
    {
        recording = true;
        ++recordings;
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::string> stopVideoRecording() override
    {
        recording = false;
        if (failStop)
            return QtFuture::makeExceptionalFuture<std::string>(
                std::make_exception_ptr(CameraException("stopFailed", "the recorder stopped badly")));
        QFile file(QDir(m_folder).filePath(QStringLiteral("REC%1.mp4").arg(recordings)));
        file.open(QIODevice::WriteOnly);
        file.write("frames of a take");
        return QtFuture::makeReadyFuture(file.fileName().toStdString());
    }
    bool isInitialized() const override { return initialized; }
    bool isRecordingVideo() const override { return recording; }
    bool isStreamingImages() const override { return false; }
    QSize previewSize() const override { return {640, 480}; }

    bool initialized = false;
    bool recording = false;
    bool failStop = false;
    int recordings = 0;

private:
    CameraDescription m_camera;
    QString m_folder;
};

/// The cameras of a device; none listed, or listing failing as on the desktop, where asked.
class FakeCaptureCameras : public ICameraService {
public:
    std::vector<CameraDescription> cameras{{"back-0", CameraLensDirection::back}, {"front-1", CameraLensDirection::front}};
    bool failListing = false;
    /// Where the camera leaves its recordings, outside the documents.
    QTemporaryDir recorded;
    FakeCaptureController *last = nullptr;
    std::vector<std::string> opened;

    QFuture<std::vector<CameraDescription>> availableCameras() override
    {
        if (failListing)
            return NoCameraService().availableCameras();
        return QtFuture::makeReadyFuture(cameras);
    }
    std::unique_ptr<ICameraController> createController(const CameraDescription &camera, ResolutionPreset,
                                                        ImageFormatGroup) override
    {
        auto controller = std::make_unique<FakeCaptureController>(camera, recorded.path());
        last = controller.get();
        opened.push_back(camera.name);
        return controller;
    }
};

/// Capture sessions of one device as the page sees them: the streams are published by the test, the
/// operations are recorded and answer at once (or with the failure set for them).
class FakeCaptureSessions : public IMlCaptureSessions {
public:
    static constexpr const char *kDeviceId = "device-1";

    FakeCaptureSessions()
    {
        live.add({});
        active.add(std::nullopt);
        clips.add({});
    }

    LatestValue<std::vector<MlCaptureSession>> live;
    LatestValue<std::optional<MlCaptureSession>> active;
    LatestValue<std::vector<MlCaptureClip>> clips;
    /// The names of the operations called, in order.
    std::vector<std::string> calls;
    std::map<std::string, std::string> failures;
    std::map<std::string, std::string> refusals;
    std::optional<MlCaptureNewSession> created;
    std::optional<MlCaptureDevice> joined;
    struct ClipMetadata {
        std::optional<MlCaptureClipAngle> angle;
        bool clearAngle = false;
        std::optional<std::string> deviceLabel;
    };
    std::optional<ClipMetadata> clipMetadata;
    std::vector<int64_t> stoppedDurations;
    std::vector<QString> uploads;
    /// createAndJoinSession publishes the creator's clip as well, unless told to leave it to the test.
    bool publishClipOnCreate = true;

    int count(const std::string &call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    /// The session with that status, published as the joined one.
    void publishSession(const std::string &status, const std::string &name = "Take one")
    {
        MlCaptureSession session;
        session.id = "pull-up_aaaa1111";
        session.exerciseId = "pull-up";
        session.name = name;
        session.status = status;
        active.add(session);
    }
    MlCaptureClip clip(const std::string &deviceId, bool isMain, const std::string &status = "joined") const
    {
        MlCaptureClip c;
        c.deviceId = deviceId;
        c.sessionId = "pull-up_aaaa1111";
        c.deviceLabel = isMain ? "main" : "side cam";
        c.isMain = isMain;
        c.status = status;
        return c;
    }
    /// An idle session without a name, then a recording and a stopping one named so: the lobby's kinds.
    static std::vector<MlCaptureSession> lobbySessions(const std::string &exerciseId, const std::string &name)
    {
        std::vector<MlCaptureSession> live;
        for (const char *status : {"idle", "recording", "stopping"}) {
            MlCaptureSession s;
            s.id = std::string("s-") + status;
            s.exerciseId = exerciseId;
            s.status = status;
            s.name = std::string(status) == "idle" ? "" : name;
            live.push_back(s);
        }
        return live;
    }
    /// This device's clip, main or not, published alone.
    void publishOwnClip(bool isMain) { clips.add({clip(kDeviceId, isMain)}); }

    QFuture<std::string> ensureDeviceId() override { return QtFuture::makeReadyFuture(std::string(kDeviceId)); }
    void startWatchingLiveSessions() override { calls.push_back("startWatchingLiveSessions"); }
    void stopWatchingLiveSessions() override { calls.push_back("stopWatchingLiveSessions"); }
    QFuture<MlCaptureSession> createAndJoinSession(const MlCaptureNewSession &request) override
    {
        created = request;
        if (auto failed = answer<MlCaptureSession>("createAndJoinSession"))
            return *failed;
        MlCaptureSession session;
        session.id = "pull-up_aaaa1111";
        session.exerciseId = request.exerciseId;
        session.name = request.name;
        session.status = "idle";
        active.add(session);
        if (publishClipOnCreate)
            publishOwnClip(true);
        return QtFuture::makeReadyFuture(session);
    }
    QFuture<void> joinSession(const std::string &, const MlCaptureDevice &device) override
    {
        joined = device;
        return voidAnswer("joinSession");
    }
    void leaveSession() override
    {
        calls.push_back("leaveSession");
        active.add(std::nullopt);
        clips.add({});
    }
    QFuture<MlCaptureSession> startNewTakeAsMain() override
    {
        if (auto failed = answer<MlCaptureSession>("startNewTakeAsMain"))
            return *failed;
        return QtFuture::makeReadyFuture(MlCaptureSession{});
    }
    QFuture<void> mainStartRecording() override { return voidAnswer("mainStartRecording"); }
    QFuture<void> mainStopRecording() override { return voidAnswer("mainStopRecording"); }
    QFuture<void> mainForceComplete() override { return voidAnswer("mainForceComplete"); }
    QFuture<void> mainRetake() override { return voidAnswer("mainRetake"); }
    QFuture<void> updateSessionMetadata(bool, const std::optional<std::string> &, const std::optional<std::string> &,
                                        std::optional<bool>) override
    {
        return voidAnswer("updateSessionMetadata");
    }
    QFuture<void> updateOwnClipMetadata(const std::optional<MlCaptureClipAngle> &angle, bool clearAngle,
                                        const std::optional<std::string> &deviceLabel) override
    {
        clipMetadata = ClipMetadata{angle, clearAngle, deviceLabel};
        return voidAnswer("updateOwnClipMetadata");
    }
    QFuture<void> markOwnClipRecording(int64_t) override { return voidAnswer("markOwnClipRecording"); }
    QFuture<void> markOwnClipStopped(int64_t durationMs) override
    {
        stoppedDurations.push_back(durationMs);
        return voidAnswer("markOwnClipStopped");
    }
    QFuture<void> resetOwnClipForRetake() override { return voidAnswer("resetOwnClipForRetake"); }
    QFuture<void> uploadOwnClip(const QString &file) override
    {
        uploads.push_back(file);
        return voidAnswer("uploadOwnClip");
    }

    LatestValue<std::vector<MlCaptureSession>> &liveSessionsSubject() override { return live; }
    LatestValue<std::optional<MlCaptureSession>> &activeSessionSubject() override { return active; }
    LatestValue<std::vector<MlCaptureClip>> &clipsSubject() override { return clips; }
    std::optional<MlCaptureClip> ownClip() const override
    {
        for (const auto &c : *clips.value())
            if (c.deviceId == kDeviceId)
                return c;
        return std::nullopt;
    }

private:
    template <typename T> std::optional<QFuture<T>> answer(const std::string &call)
    {
        calls.push_back(call);
        if (const auto refused = refusals.find(call); refused != refusals.end())
            return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(MlCaptureError(refused->second)));
        if (const auto failed = failures.find(call); failed != failures.end())
            return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(failed->second)));
        return std::nullopt;
    }
    QFuture<void> voidAnswer(const std::string &call)
    {
        if (auto failed = answer<void>(call))
            return *failed;
        return QtFuture::makeReadyFuture();
    }
};

} // namespace movara::test_support

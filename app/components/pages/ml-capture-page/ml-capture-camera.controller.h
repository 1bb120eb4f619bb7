#pragma once

#include "players/camera-service.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// A finished recording: how long it ran and the file it left in the recordings folder.
struct MlCaptureRecording {
    int64_t durationMs = 0;
    QString file;
};

/// The capture page's own camera: the first camera facing the chosen way (else the first listed), at high
/// resolution without audio, recording clips that it moves into the documents' "ml_captures" folder under
/// the recording's start time.
class MlCaptureCameraController : public QObject {
    Q_OBJECT
public:
    struct Services {
        ICameraService *cameras = nullptr;
        std::function<std::string()> documentsDirectory;
        /// Now in epoch milliseconds (UTC).
        std::function<int64_t()> nowMs;
        /// Moves a file; false when it cannot (another file system, for one). A plain rename by default.
        std::function<bool(const QString &from, const QString &to)> rename;
    };

    explicit MlCaptureCameraController(Services services, QObject *parent = nullptr);
    ~MlCaptureCameraController() override;

    /// Opens a camera facing the current direction; with no camera listed it answers normally and nothing opens.
    QFuture<void> initialize();
    /// The start time in epoch milliseconds; a running recording answers its own start and nothing starts.
    /// Fails with the state error "Camera not initialized" without a camera.
    QFuture<int64_t> startRecording();
    /// Fails with "Camera not initialized" or "Not recording".
    QFuture<MlCaptureRecording> stopRecording();
    /// Fails with "Cannot switch camera while recording".
    QFuture<void> switchCamera();
    /// Stops a running recording (its file is abandoned) and releases the camera.
    QFuture<void> dispose();

    /// The open camera, none while one is being opened or when none could be.
    ICameraController *controller() const { return m_published ? m_controller.get() : nullptr; }
    bool isRecording() const { return m_recording; }
    CameraLensDirection direction() const { return m_direction; }
    std::optional<int64_t> recordingStart() const { return m_recordingStart; }
    /// Where the recordings are kept.
    QString recordingsFolder() const;

signals:
    /// The controller, the direction or the recording flag changed.
    void changed();

private:
    QFuture<void> bind(CameraLensDirection direction);
    QFuture<void> open(const CameraDescription &camera);
    MlCaptureRecording keep(const std::string &recorded);
    void setRecording(bool recording);

    Services m_services;
    std::shared_ptr<ICameraController> m_controller;
    bool m_published = false;
    bool m_recording = false;
    CameraLensDirection m_direction = CameraLensDirection::back;
    std::optional<int64_t> m_recordingStart;
};

} // namespace movara

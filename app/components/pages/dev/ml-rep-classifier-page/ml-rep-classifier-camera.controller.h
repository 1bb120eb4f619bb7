#pragma once

#include "players/camera-service.h"

#include <QFuture>
#include <QObject>

#include <memory>
#include <optional>

namespace movara {

/// The classifier page's own camera: the first camera facing the chosen way (else the first listed), at
/// medium resolution with BGRA frames, streaming every frame to the page's callback.
class MlRepClassifierCameraController : public QObject {
    Q_OBJECT
public:
    explicit MlRepClassifierCameraController(ICameraService &cameras, QObject *parent = nullptr);
    ~MlRepClassifierCameraController() override;

    /// Keeps the frame callback and opens a camera facing the current direction (the back at first).
    QFuture<void> initialize(FrameHandler onFrame);
    /// Opens a camera facing the other way; allowed at any time.
    QFuture<void> switchCamera();
    QFuture<void> dispose();

    /// The open camera, none while one is being opened or when none could be.
    ICameraController *controller() const { return m_published ? m_controller.get() : nullptr; }
    CameraLensDirection direction() const { return m_direction; }
    /// The frames' rotation by the chosen camera's sensor: 0, 90, 180 or 270; none before a camera is chosen
    /// or for any other orientation.
    std::optional<int> rotation() const;

signals:
    /// The controller or the direction changed.
    void changed();

private:
    QFuture<void> bind(CameraLensDirection direction);
    QFuture<void> open(const CameraDescription &camera);

    ICameraService &m_cameras;
    std::shared_ptr<ICameraController> m_controller;
    bool m_published = false;
    CameraLensDirection m_direction = CameraLensDirection::back;
    std::optional<CameraDescription> m_chosen;
    FrameHandler m_onFrame;
};

} // namespace movara

#pragma once

#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "players/camera-service.h"
#include "players/ml-rep-core.h"
#include "players/player-services.h"

#include <QFuture>
#include <QObject>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Runs one repetition model of the catalogue live on camera frames, outside any workout: its own pose
/// detector (the fast or the accurate model) and its own classifier core. Tells its listeners after the
/// start, after every processed frame and after every change of model, of detector and every reset.
class MlRepClassifier : public QObject {
    Q_OBJECT
public:
    struct Services {
        MlRepCore::Services core;
        /// A detector in stream mode, with the accurate model when asked.
        std::function<std::unique_ptr<IPoseDetector>(bool accurate)> makeDetector;
        /// The catalogue's model specs in its order.
        std::function<std::vector<MlRepModelSpec>()> catalogEntries;
        /// Speaks a word also while no workout plays.
        std::function<void(const std::string &)> speak;
        /// The detection's time-out.
        SingleShot singleShot;
    };

    explicit MlRepClassifier(Services services, QObject *parent = nullptr);
    ~MlRepClassifier() override;

    /// Builds the fast detector and takes the catalogue's first model, when there is one.
    QFuture<void> init();
    /// The model in use; the one already in use (same cache key) keeps the count.
    QFuture<void> setSpec(const MlRepModelSpec &spec);
    /// The accurate pose model or the fast one; a change resets the count.
    void setPoseModel(bool accurate);
    /// One camera frame: skipped while another is in work, without a rotation, a detector, or once disposed.
    void processFrame(const CameraFrame &frame, std::optional<int> rotation);
    void resetCounting();
    /// Something that a reset would clear: a count, a phase other than neutral, or frames in the window.
    bool hasCountingState() const;
    void dispose();

    const MlRepCore &core() const { return m_core; }
    const MlRepModelSpec *spec() const { return m_core.spec() ? &*m_core.spec() : nullptr; }
    /// The rep model's label, or "—" without one.
    std::string label() const;
    /// The counter's phase, "neutral" without a counter.
    std::string state() const;
    int64_t repCount() const;
    bool trackingLost() const;
    /// The catalogue's first spec, none for an empty catalogue.
    std::optional<MlRepModelSpec> defaultSpec() const;
    bool accuratePoseModel() const { return m_accurate; }
    bool isBusy() const { return m_busy; }
    const std::vector<DetectedPose> &lastPoses() const { return m_lastPoses; }
    const std::optional<QSize> &lastImageSize() const { return m_lastImageSize; }
    const std::optional<int> &lastRotation() const { return m_lastRotation; }

signals:
    void changed();

private:
    void finishFrame(const std::vector<DetectedPose> &poses);

    Services m_services;
    MlRepCore m_core;
    std::unique_ptr<IPoseDetector> m_detector;
    bool m_accurate = false;
    bool m_busy = false;
    bool m_disposed = false;
    std::vector<DetectedPose> m_lastPoses;
    std::optional<QSize> m_lastImageSize;
    std::optional<int> m_lastRotation;
};

} // namespace movara

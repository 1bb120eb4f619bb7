#pragma once

#include "components/shared/pose-estimation/pose-estimation-overlay.view-model.h"
#include "models/pose-estimation/pose.model.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

namespace movara::test_support {

/// The camera overlay's model over chosen readings (what the counters, the camera and the user give),
/// counting the player refreshes it asks for.
class PoseOverlayFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::PoseEstimationOverlayModel *model READ model CONSTANT)
    Q_PROPERTY(int playerRefreshes READ playerRefreshes NOTIFY changed)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit PoseOverlayFixture(QObject *parent = nullptr) : QObject(parent)
    {
        PoseEstimationOverlayModel::Services services;
        services.read = [this] { return m_inputs; };
        services.updatePlayerState = [this] {
            ++m_playerRefreshes;
            emit changed();
        };
        m_model = std::make_unique<PoseEstimationOverlayModel>(std::move(services));
    }

    PoseEstimationOverlayModel *model() { return m_model.get(); }
    int playerRefreshes() const { return m_playerRefreshes; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// An exercise in play with the camera counting: "learned" (its model counts), "elbowRules" (the rule
    /// configuration of a curl), "elbowsHidden" (a pose whose elbows are barely seen), "developer",
    /// "recording", "recordedSet", "secondsUntilReset" and "ticks" (of a 30-frame window).
    Q_INVOKABLE void read(const QVariantMap &reading)
    {
        PoseOverlayInputs inputs;
        inputs.hasPlayer = true;
        inputs.poseEstimationEnabled = true;
        inputs.useMl = reading.value("learned").toBool();
        if (reading.value("elbowRules").toBool())
            inputs.jointConfigs = *jointAngleConfigsFor("elbow");
        if (reading.value("elbowsHidden").toBool()) {
            Pose pose;
            pose.set({PoseLandmarkType::leftShoulder, 10, 10, 0, 0.9});
            pose.set({PoseLandmarkType::leftElbow, 10, 30, 0, 0.3});
            pose.set({PoseLandmarkType::leftWrist, 10, 50, 0, 0.9});
            inputs.poses = std::make_shared<const std::vector<Pose>>(std::vector<Pose>{pose});
        }
        inputs.isDevUser = reading.value("developer").toBool();
        inputs.isRecording = reading.value("recording").toBool();
        inputs.currentSetHasVideo = reading.value("recordedSet").toBool();
        if (reading.contains("secondsUntilReset"))
            inputs.secondsUntilReset = reading.value("secondsUntilReset").toDouble();
        if (reading.contains("ticks")) {
            inputs.specLabel = "Squat";
            inputs.windowFrames = 30;
            inputs.ticks = reading.value("ticks").toInt();
            inputs.hasInterpreter = true;
        }
        m_inputs = inputs;
        m_model->refresh();
    }

signals:
    void changed();

private:
    PoseOverlayInputs m_inputs;
    int m_playerRefreshes = 0;
    std::unique_ptr<PoseEstimationOverlayModel> m_model;
};

} // namespace movara::test_support

#pragma once

#include "models/pose-estimation/pose.model.h"
#include "players/pose-estimation.interpreter.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class VideoCapturePlayer;

/// Everything the camera overlay shows, read from the counters, the camera and the signed-in user at once.
struct PoseOverlayInputs {
    bool useMl = false;
    bool hasPlayer = false;
    bool poseEstimationEnabled = false;
    /// The rule configuration's joint angles; none when the exercise has no rule configuration.
    std::optional<std::vector<JointAngleConfig>> jointConfigs;
    std::shared_ptr<const std::vector<Pose>> poses;
    bool isDevUser = false;
    bool isRecording = false;
    /// The current set of the exercise in play has a recording to look at.
    bool currentSetHasVideo = false;
    std::optional<double> secondsUntilReset;

    // The learned counter's readouts.
    std::optional<std::string> specLabel;
    std::optional<int64_t> windowFrames;
    std::optional<std::string> visibleSide;
    double fps = 0;
    int64_t ticks = 0;
    std::vector<double> lastProbs;
    std::optional<std::string> loadError;
    bool hasInterpreter = false;
    std::optional<std::string> mappedExerciseKey;
    int64_t framesIn = 0;
    int64_t visibleLandmarks = 0;
    int minVisibleLandmarks = 6;
    bool landmarksOk = false;
    int64_t fastRejected = 0;
};

class AuthState;
class MlRepInterpreter;

/// Where the overlay reads the exercise in play from; the App's are the process-wide ones.
struct PoseOverlaySources {
    PoseEstimationInterpreter *rules = nullptr;
    MlRepInterpreter *learned = nullptr;
    VideoCapturePlayer *camera = nullptr;
    const AuthState *auth = nullptr;
};

/// What the overlay shows for the current exercise of the running workout, read from its sources at once.
PoseOverlayInputs readPoseOverlayInputs(const PoseOverlaySources &sources,
                                        const std::shared_ptr<const std::vector<Pose>> &poses);

/// The fixed colours of the overlay, which lies over a camera picture whatever the theme.
class PoseOverlayColors {
    Q_GADGET
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor mutedText MEMBER mutedText CONSTANT)
    Q_PROPERTY(QColor faintBorder MEMBER faintBorder CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor recording MEMBER recording CONSTANT)
    Q_PROPERTY(QColor bannerBackground MEMBER bannerBackground CONSTANT)
    Q_PROPERTY(QColor cardBackground MEMBER cardBackground CONSTANT)
    Q_PROPERTY(QColor devBackground MEMBER devBackground CONSTANT)
    Q_PROPERTY(QColor ringTrack MEMBER ringTrack CONSTANT)
    Q_PROPERTY(QColor barTrack MEMBER barTrack CONSTANT)
public:
    QColor text = Qt::white;
    QColor mutedText = QColor::fromRgbF(1, 1, 1, 0.7f);
    QColor faintBorder = QColor::fromRgbF(1, 1, 1, 0.2f);
    QColor warning = QColor(0xFF, 0x98, 0x00);
    QColor recording = QColor(0xF4, 0x43, 0x36);
    QColor bannerBackground = QColor::fromRgbF(0, 0, 0, 0.6f);
    QColor cardBackground = QColor::fromRgbF(0, 0, 0, 0.54f);
    QColor devBackground = QColor::fromRgbF(0, 0, 0, 0.3f);
    QColor ringTrack = QColor::fromRgbF(1, 1, 1, 0.24f);
    QColor barTrack = QColor::fromRgbF(1, 1, 1, 0.12f);
};

/// The "Ensure ... are visible" joint names of a rule configuration: each measured joint once, in order.
QString poseOverlayJointNames(const std::optional<std::vector<JointAngleConfig>> &jointConfigs);
/// Whether some pose shows the three landmarks of one joint angle at a likelihood of at least 0.7; true
/// without a configuration or without poses, when there is nothing to warn about.
bool hasVisibleDetectionJoints(const std::optional<std::vector<JointAngleConfig>> &jointConfigs,
                               const std::vector<Pose> &poses);

/// The overlay over the camera image of the exercise in play: the counting banners, the developer readouts,
/// the recording mark and the countdown card of a set about to stop. It counts nothing itself.
class PoseEstimationOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Banner banner READ banner NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    Q_PROPERTY(bool showsDevBlock READ showsDevBlock NOTIFY changed)
    Q_PROPERTY(bool showsReadouts READ showsReadouts NOTIFY changed)
    /// The first readout row: {text, color}.
    Q_PROPERTY(QVariantList headlineReadouts READ headlineReadouts NOTIFY changed)
    /// The second row: {text, color, background} (background transparent but for the model chip).
    Q_PROPERTY(QVariantList statusReadouts READ statusReadouts NOTIFY changed)
    /// The two probability bars: {label, value, valueText, color}.
    Q_PROPERTY(QVariantList probabilityBars READ probabilityBars NOTIFY changed)
    Q_PROPERTY(QString loadErrorText READ loadErrorText NOTIFY changed)
    Q_PROPERTY(bool showsRecording READ showsRecording NOTIFY changed)
    Q_PROPERTY(bool showsLastRecording READ showsLastRecording NOTIFY changed)
    Q_PROPERTY(bool showsStoppingCard READ showsStoppingCard NOTIFY changed)
    Q_PROPERTY(double stoppingProgress READ stoppingProgress NOTIFY changed)
    Q_PROPERTY(movara::PoseOverlayColors colors READ colors CONSTANT)
public:
    enum Banner { NoBanner, WarningBanner, InformationBanner };
    Q_ENUM(Banner)

    struct Services {
        std::function<PoseOverlayInputs()> read;
        /// Refreshes the player views of the running exercise after the settings changed; none without one.
        std::function<void()> updatePlayerState;
    };

    /// Over the running workout's counters, camera and signed-in user, following their changes.
    explicit PoseEstimationOverlayModel(QObject *parent = nullptr);
    explicit PoseEstimationOverlayModel(Services services, QObject *parent = nullptr);

    Banner banner() const;
    QString bannerText() const;
    bool showsDevBlock() const { return m_inputs.isDevUser; }
    bool showsReadouts() const { return m_inputs.isDevUser && m_inputs.useMl; }
    QVariantList headlineReadouts() const;
    QVariantList statusReadouts() const;
    QVariantList probabilityBars() const;
    QString loadErrorText() const;
    bool showsRecording() const { return m_inputs.isRecording; }
    bool showsLastRecording() const { return m_inputs.currentSetHasVideo; }
    bool showsStoppingCard() const;
    double stoppingProgress() const;
    PoseOverlayColors colors() const { return {}; }

    /// Reads everything again.
    Q_INVOKABLE void refresh();
    /// The recording settings sheet closed: the player views pick up what changed, then the overlay.
    Q_INVOKABLE void settingsClosed();

signals:
    void changed();

private:
    void follow(VideoCapturePlayer *camera, PoseEstimationInterpreter *rules);

    Services m_services;
    PoseOverlayInputs m_inputs;
};

} // namespace movara

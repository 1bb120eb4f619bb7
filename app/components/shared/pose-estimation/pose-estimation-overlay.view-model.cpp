#include "components/shared/pose-estimation/pose-estimation-overlay.view-model.h"

#include "blocs/auth.state.h"
#include "components/shared/pose-estimation/last-recording.h"
#include "i18n/translations.generated.h"
#include "players/base-exercise.player.a.h"
#include "players/ml-rep.interpreter.h"
#include "players/video-capture.player.h"
#include "utils/app-settings.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <algorithm>

namespace movara {

namespace {

constexpr double kOverlayJointVisibility = 0.7;
constexpr double kOverlayStoppingSeconds = 5;

const QColor kOverlayOrange(0xFF, 0x98, 0x00);
const QColor kOverlayRed(0xF4, 0x43, 0x36);
const QColor kOverlayGreen(0x4C, 0xAF, 0x50);
const QColor kOverlayBlueGrey(0x60, 0x7D, 0x8B);

QColor overlayWhite(double alpha)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha));
}

QVariantMap overlayReadout(const QString &text, const QColor &color, const QColor &background = Qt::transparent)
{
    return QVariantMap{{"text", text}, {"color", color}, {"background", background}};
}

QString overlayJointWord(PoseLandmarkType vertex)
{
    QString name = QString::fromUtf8(poseLandmarkName(vertex).data(), qsizetype(poseLandmarkName(vertex).size()));
    return name.remove(QStringLiteral("left")).remove(QStringLiteral("right")).toLower();
}

QString overlayJointName(const QString &word)
{
    auto *joints = Texts::instance().workout()->poseOverlay()->joints();
    if (word == u"elbow")
        return joints->elbows();
    if (word == u"knee")
        return joints->knees();
    if (word == u"shoulder")
        return joints->shoulders();
    if (word == u"hip")
        return joints->hips();
    return word + u's';
}

bool showsJointClearly(const Pose &pose, const JointAngleConfig &joint)
{
    const PoseLandmark *points[] = {pose.find(joint.vertex), pose.find(joint.from), pose.find(joint.to)};
    return std::all_of(std::begin(points), std::end(points),
                       [](const PoseLandmark *point) { return point && point->likelihood >= kOverlayJointVisibility; });
}

PoseOverlayInputs readRunningWorkoutForOverlay(const std::shared_ptr<const std::vector<Pose>> &poses)
{
    return readPoseOverlayInputs(PoseOverlaySources{.rules = PoseEstimationInterpreter::Instance::find(),
                                                    .learned = MlRepInterpreter::Instance::find(),
                                                    .camera = VideoCapturePlayer::Instance::find(),
                                                    .auth = AuthState::Instance::find()},
                                 poses);
}

} // namespace

PoseOverlayInputs readPoseOverlayInputs(const PoseOverlaySources &sources,
                                        const std::shared_ptr<const std::vector<Pose>> &poses)
{
    PoseOverlayInputs inputs;
    inputs.poses = poses;
    PoseEstimationInterpreter *rules = sources.rules;
    MlRepInterpreter *learned = sources.learned;
    VideoCapturePlayer *camera = sources.camera;
    const AuthState *auth = sources.auth;
    inputs.useMl = learned && learned->isActiveForCurrentPreset();
    BaseExercisePlayer *player = rules ? rules->baseExercisePlayer() : nullptr;
    inputs.hasPlayer = player;
    inputs.currentSetHasVideo = hasLastRecording(player);
    if (rules) {
        if (const ExerciseRepConfig *config = rules->repConfig())
            inputs.jointConfigs = config->jointConfigs;
    }
    if (camera) {
        inputs.poseEstimationEnabled = camera->poseEstimationEnabled();
        inputs.isRecording = camera->isRecording();
        inputs.minVisibleLandmarks = camera->settings().minVisibleLandmarks();
    }
    inputs.isDevUser = auth && auth->user() && auth->user()->isDevUser == true;
    if (learned) {
        inputs.secondsUntilReset = learned->secondsUntilReset();
        const MlRepCore &core = learned->core();
        if (core.spec()) {
            inputs.specLabel = core.spec()->label;
            inputs.windowFrames = core.spec()->windowFrames;
        }
        inputs.visibleSide = core.visibleSide();
        inputs.fps = core.fps();
        inputs.ticks = core.ticks();
        inputs.lastProbs = core.lastProbs();
        inputs.loadError = core.loadError();
        inputs.hasInterpreter = core.hasInterpreter();
        if (const MlRepModelSpec *active = learned->activeMlSpec())
            inputs.mappedExerciseKey = active->exerciseKey;
        inputs.framesIn = learned->framesIn();
        inputs.visibleLandmarks = learned->visibleLandmarks();
        inputs.landmarksOk = learned->landmarksOk();
        inputs.fastRejected = learned->fastRejected();
    }
    return inputs;
}

QString poseOverlayJointNames(const std::optional<std::vector<JointAngleConfig>> &jointConfigs)
{
    if (!jointConfigs)
        return {};
    QStringList names;
    for (const JointAngleConfig &joint : *jointConfigs) {
        const QString name = overlayJointName(overlayJointWord(joint.vertex));
        if (!names.contains(name))
            names.append(name);
    }
    return names.join(QStringLiteral(" & "));
}

bool hasVisibleDetectionJoints(const std::optional<std::vector<JointAngleConfig>> &jointConfigs,
                               const std::vector<Pose> &poses)
{
    if (!jointConfigs || poses.empty())
        return true;
    for (const Pose &pose : poses) {
        for (const JointAngleConfig &joint : *jointConfigs) {
            if (showsJointClearly(pose, joint))
                return true;
        }
    }
    return false;
}

PoseEstimationOverlayModel::PoseEstimationOverlayModel(QObject *parent) : QObject(parent)
{
    auto poses = std::make_shared<std::shared_ptr<const std::vector<Pose>>>();
    m_services.read = [poses]() { return readRunningWorkoutForOverlay(*poses); };
    m_services.updatePlayerState = []() {
        PoseEstimationInterpreter *rules = PoseEstimationInterpreter::Instance::find();
        if (BaseExercisePlayer *player = rules ? rules->baseExercisePlayer() : nullptr)
            player->updatePlayerState();
    };
    PoseEstimationInterpreter *rules = PoseEstimationInterpreter::Instance::find();
    VideoCapturePlayer *camera = VideoCapturePlayer::Instance::find();
    if (rules)
        rules->status().listen(this, [this](bool) { refresh(); });
    if (camera) {
        camera->posesSubject().listen(this, [this, poses](const std::vector<DetectedPose> &latest) {
            *poses = std::make_shared<const std::vector<Pose>>(latest);
            refresh();
        });
        camera->cameraStateSubject().listen(this, [this](const std::optional<bool> &) { refresh(); });
    }
    refresh();
    MlRepInterpreter *learned = MlRepInterpreter::Instance::find();
    if (m_inputs.useMl && learned) {
        // Loads the exercise's model ahead of the first frame; a failure shows in the readouts only.
        whenDone(this, learned->prewarmCurrentPreset(), [this]() { refresh(); },
                 [this](const std::exception &) { refresh(); });
    }
}

PoseEstimationOverlayModel::PoseEstimationOverlayModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    refresh();
}

void PoseEstimationOverlayModel::refresh()
{
    if (m_services.read)
        m_inputs = m_services.read();
    emit changed();
}

void PoseEstimationOverlayModel::settingsClosed()
{
    if (m_services.updatePlayerState)
        m_services.updatePlayerState();
    refresh();
}

PoseEstimationOverlayModel::Banner PoseEstimationOverlayModel::banner() const
{
    const bool countingOrIdle = m_inputs.useMl || !m_inputs.hasPlayer || !m_inputs.poseEstimationEnabled;
    if (!countingOrIdle)
        return InformationBanner;
    static const std::vector<Pose> none;
    const bool visible = hasVisibleDetectionJoints(m_inputs.jointConfigs, m_inputs.poses ? *m_inputs.poses : none);
    return !visible && m_inputs.poseEstimationEnabled ? WarningBanner : NoBanner;
}

QString PoseEstimationOverlayModel::bannerText() const
{
    auto *texts = Texts::instance().workout()->poseOverlay();
    switch (banner()) {
    case WarningBanner:
        return texts->ensureJointsVisible(poseOverlayJointNames(m_inputs.jointConfigs));
    case InformationBanner:
        return texts->repCountingNotAvailable();
    case NoBanner:
        break;
    }
    return {};
}

QVariantList PoseEstimationOverlayModel::headlineReadouts() const
{
    if (!showsReadouts())
        return {};
    const QString side = m_inputs.visibleSide ? QString::fromStdString(*m_inputs.visibleSide) : QStringLiteral("?");
    return {overlayReadout(m_inputs.specLabel ? QString::fromStdString(*m_inputs.specLabel) : QStringLiteral("—"), overlayWhite(1)),
            overlayReadout(side, m_inputs.visibleSide ? overlayWhite(1) : kOverlayOrange),
            overlayReadout(QStringLiteral("fps ") + QString::number(m_inputs.fps, 'f', 1), overlayWhite(1))};
}

QVariantList PoseEstimationOverlayModel::statusReadouts() const
{
    if (!showsReadouts())
        return {};
    QVariantList row;
    if (m_inputs.loadError)
        row.append(overlayReadout(QStringLiteral("err"), overlayWhite(1), kOverlayRed));
    else if (m_inputs.hasInterpreter)
        row.append(overlayReadout(QStringLiteral("loaded"), overlayWhite(1), kOverlayGreen));
    else
        row.append(overlayReadout(QStringLiteral("loading"), overlayWhite(1), kOverlayOrange));
    if (m_inputs.mappedExerciseKey)
        row.append(overlayReadout(QStringLiteral("map ") + QString::fromStdString(*m_inputs.mappedExerciseKey), overlayWhite(0.7)));
    else
        row.append(overlayReadout(QStringLiteral("unmapped"), kOverlayOrange));
    row.append(overlayReadout(QStringLiteral("in ") + QString::number(m_inputs.framesIn), overlayWhite(0.7)));
    const int64_t window = m_inputs.windowFrames.value_or(55);
    row.append(overlayReadout(QStringLiteral("tick %1/%2").arg(m_inputs.ticks).arg(window),
                       m_inputs.ticks < window ? kOverlayOrange : overlayWhite(0.7)));
    row.append(overlayReadout(QStringLiteral("lm %1/%2").arg(m_inputs.visibleLandmarks).arg(m_inputs.minVisibleLandmarks),
                       m_inputs.landmarksOk ? overlayWhite(0.7) : kOverlayRed));
    if (m_inputs.fastRejected > 0)
        row.append(overlayReadout(QStringLiteral("fast ") + QString::number(m_inputs.fastRejected), kOverlayOrange));
    return row;
}

QVariantList PoseEstimationOverlayModel::probabilityBars() const
{
    if (!showsReadouts())
        return {};
    const auto bar = [](const QString &label, double value, const QColor &color) {
        const double clamped = std::clamp(value, 0.0, 1.0);
        return QVariantMap{{"label", label},
                           {"value", clamped},
                           {"valueText", u' ' + QString::number(clamped, 'f', 2)},
                           {"color", color}};
    };
    const std::vector<double> &probs = m_inputs.lastProbs;
    return {bar(QStringLiteral("n"), probs.empty() ? 0 : probs[0], kOverlayBlueGrey),
            bar(QStringLiteral("f"), probs.size() < 2 ? 0 : probs[1], kOverlayOrange)};
}

QString PoseEstimationOverlayModel::loadErrorText() const
{
    return showsReadouts() && m_inputs.loadError ? QString::fromStdString(*m_inputs.loadError) : QString();
}

bool PoseEstimationOverlayModel::showsStoppingCard() const
{
    return m_inputs.useMl && m_inputs.secondsUntilReset && *m_inputs.secondsUntilReset <= kOverlayStoppingSeconds;
}

double PoseEstimationOverlayModel::stoppingProgress() const
{
    if (!showsStoppingCard())
        return 0;
    return std::clamp(1 - *m_inputs.secondsUntilReset / kOverlayStoppingSeconds, 0.0, 1.0);
}

} // namespace movara

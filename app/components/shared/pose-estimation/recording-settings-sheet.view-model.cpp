#include "components/shared/pose-estimation/recording-settings-sheet.view-model.h"

#include "blocs/auth.state.h"
#include "i18n/translations.generated.h"
#include "players/pose-estimation.interpreter.h"
#include "players/video-capture.player.h"
#include "utils/app-settings.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The developer thresholds: key, title, subtitle, range and step, and whether the value is a whole number.
struct RecordingDevSlider {
    const char *key;
    const char *title;
    const char *subtitle;
    double from;
    double to;
    double step;
    bool isInteger;
};

const RecordingDevSlider kRecordingDevSliders[] = {
    {"MIN_VISIBLE_LANDMARKS", nullptr, nullptr, 0, 8, 1, true},
    {"MIN_REP_DURATION_MS", "Min rep duration",
     "Min ms for the eccentric phase of a rep (higher = stricter, drops fast reps)", 0, 1000, 50, true},
    {"TRANSITION_DEBOUNCE_FRAMES", "Phase debounce frames",
     "Frames in a row past threshold to confirm a phase change (higher = stricter)", 1, 15, 1, true},
    {"JOINT_PLANTED_MAX_MOVEMENT", "Planted gate threshold", "Max joint drift as fraction of torso (lower = stricter)",
     0.02, 0.30, 0.01, false},
    {"JOINT_PLANTED_BUFFER_SIZE", "Planted gate window",
     "Frames in the rolling buffer (longer = more stable, slower set-start warm-up)", 6, 40, 1, true},
    {"JOINT_PLANTED_MIN_LIKELIHOOD", "Planted gate min likelihood",
     "Min ML Kit confidence on the planted joint itself (higher = stricter)", 0.10, 0.95, 0.05, false},
    {"LANDMARK_MIN_LIKELIHOOD", "Landmark min likelihood",
     "Min ML Kit confidence per landmark to be used for detection (higher = stricter)", 0.10, 0.90, 0.05, false},
};

double recordingSliderValue(const AppSettings &settings, const std::string &key)
{
    if (key == "MIN_VISIBLE_LANDMARKS")
        return settings.minVisibleLandmarks();
    if (key == "MIN_REP_DURATION_MS")
        return settings.minRepDurationMs();
    if (key == "TRANSITION_DEBOUNCE_FRAMES")
        return settings.transitionDebounceFrames();
    if (key == "JOINT_PLANTED_MAX_MOVEMENT")
        return settings.jointPlantedMaxMovement();
    if (key == "JOINT_PLANTED_BUFFER_SIZE")
        return settings.jointPlantedBufferSize();
    if (key == "JOINT_PLANTED_MIN_LIKELIHOOD")
        return settings.jointPlantedMinLikelihood();
    return settings.landmarkMinLikelihood();
}

void storeRecordingSlider(AppSettings &settings, const std::string &key, double value)
{
    // The whole-number settings keep the slider's value cut to an integer.
    const int whole = static_cast<int>(value);
    if (key == "MIN_VISIBLE_LANDMARKS")
        settings.setMinVisibleLandmarks(whole);
    else if (key == "MIN_REP_DURATION_MS")
        settings.setMinRepDurationMs(whole);
    else if (key == "TRANSITION_DEBOUNCE_FRAMES")
        settings.setTransitionDebounceFrames(whole);
    else if (key == "JOINT_PLANTED_MAX_MOVEMENT")
        settings.setJointPlantedMaxMovement(value);
    else if (key == "JOINT_PLANTED_BUFFER_SIZE")
        settings.setJointPlantedBufferSize(whole);
    else if (key == "JOINT_PLANTED_MIN_LIKELIHOOD")
        settings.setJointPlantedMinLikelihood(value);
    else if (key == "LANDMARK_MIN_LIKELIHOOD")
        settings.setLandmarkMinLikelihood(value);
}

RecordingSettingsSheetModel::Services runningSheetServices()
{
    VideoCapturePlayer *camera = VideoCapturePlayer::Instance::find();
    RecordingSettingsSheetModel::Services services;
    services.settings = camera ? &camera->settings() : nullptr;
    services.camera = camera;
    services.isDevUser = []() {
        const AuthState *auth = AuthState::Instance::find();
        return auth && auth->user() && auth->user()->isDevUser == true;
    };
    services.hasRuleConfig = []() {
        PoseEstimationInterpreter *rules = PoseEstimationInterpreter::Instance::find();
        return rules && rules->repConfig() != nullptr;
    };
    return services;
}

} // namespace

QString lensLabel(const CameraDescription &camera)
{
    auto *texts = Texts::instance().workout()->recordingSettings();
    switch (camera.lensType) {
    case CameraLensType::wide:
        return texts->lensWide();
    case CameraLensType::telephoto:
        return texts->lensTelephoto();
    case CameraLensType::ultraWide:
        return texts->lensUltraWide();
    case CameraLensType::unknown:
        break;
    }
    return QString::fromStdString(camera.name);
}

RecordingSettingsSheetModel::RecordingSettingsSheetModel(QObject *parent)
    : RecordingSettingsSheetModel(runningSheetServices(), parent)
{
}

RecordingSettingsSheetModel::RecordingSettingsSheetModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

template <typename T> T RecordingSettingsSheetModel::read(T (AppSettings::*getter)() const, T fallback) const
{
    return m_services.settings ? (m_services.settings->*getter)() : fallback;
}

template <typename Write> void RecordingSettingsSheetModel::write(Write write)
{
    if (m_services.settings)
        write(*m_services.settings);
    emit changed();
}

std::vector<CameraDescription> RecordingSettingsSheetModel::cameras() const
{
    return m_services.camera ? m_services.camera->getCamerasForCurrentDirection() : std::vector<CameraDescription>{};
}

QStringList RecordingSettingsSheetModel::lensLabels() const
{
    QStringList labels;
    for (const CameraDescription &camera : cameras())
        labels.append(lensLabel(camera));
    return labels;
}

int RecordingSettingsSheetModel::selectedLens() const
{
    const std::vector<CameraDescription> listed = cameras();
    if (listed.empty())
        return -1;
    const std::optional<CameraDescription> &selected = m_services.camera->selectedCamera();
    if (!selected)
        return 0;
    const auto found = std::find(listed.begin(), listed.end(), *selected);
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

bool RecordingSettingsSheetModel::poseEstimationEnabled() const
{
    return read(&AppSettings::poseEstimationEnabled, true);
}

bool RecordingSettingsSheetModel::recordVideoOfSet() const
{
    return read(&AppSettings::recordVideoOfSet, true);
}

bool RecordingSettingsSheetModel::showsPreviewBrokenNotice() const
{
    return m_services.settings && m_services.settings->recordingPreviewBroken() == true;
}

bool RecordingSettingsSheetModel::countOutLoud() const
{
    return read(&AppSettings::countOutLoud, true);
}

bool RecordingSettingsSheetModel::useAccuratePoseModel() const
{
    return read(&AppSettings::useAccuratePoseModel, true);
}

bool RecordingSettingsSheetModel::startSetEarlyOnRep() const
{
    return read(&AppSettings::startSetEarlyOnRep, false);
}

bool RecordingSettingsSheetModel::stopSetOnInactivity() const
{
    return read(&AppSettings::stopSetOnInactivity, true);
}

bool RecordingSettingsSheetModel::showsDevTools() const
{
    return showsPoseRows() && m_services.isDevUser && m_services.isDevUser();
}

QVariantList RecordingSettingsSheetModel::devSliders() const
{
    if (!showsDevTools() || !m_services.settings)
        return {};
    auto *texts = Texts::instance().workout()->recordingSettings();
    QVariantList rows;
    for (const RecordingDevSlider &slider : kRecordingDevSliders) {
        const double value = recordingSliderValue(*m_services.settings, slider.key);
        const bool landmarks = slider.title == nullptr;
        QString valueText = slider.isInteger ? QString::number(std::lround(value)) : QString::number(value, 'f', 2);
        if (std::string(slider.key) == "MIN_REP_DURATION_MS")
            valueText += QStringLiteral(" ms");
        rows.append(QVariantMap{
            {"key", QString::fromLatin1(slider.key)},
            {"title", landmarks ? texts->minVisibleLandmarksTitle() : QString::fromUtf8(slider.title)},
            {"subtitle", landmarks ? texts->minVisibleLandmarksSubtitle() : QString::fromUtf8(slider.subtitle)},
            {"from", slider.from},
            {"to", slider.to},
            {"stepSize", slider.step},
            {"value", value},
            {"valueText", valueText}});
    }
    return rows;
}

bool RecordingSettingsSheetModel::use3DAngles() const
{
    return read(&AppSettings::use3DAngles, false);
}

bool RecordingSettingsSheetModel::detectBadCameraAngle() const
{
    return read(&AppSettings::detectBadCameraAngle, true);
}

QString RecordingSettingsSheetModel::availabilityText() const
{
    auto *texts = Texts::instance().workout()->recordingSettings();
    const bool available = m_services.hasRuleConfig && m_services.hasRuleConfig();
    return available ? texts->availableForExercise() : texts->notAvailable();
}

QStringList RecordingSettingsSheetModel::tips() const
{
    if (!m_services.hasRuleConfig || !m_services.hasRuleConfig())
        return {};
    auto *texts = Texts::instance().workout()->recordingSettings();
    const QString bullet = QStringLiteral("• ");
    return {bullet + texts->tipFilmPerpendicular(), bullet + texts->tipFullyInFrame(),
            bullet + texts->tipAvoidObstructions(), bullet + texts->tipOnlyPersonInFrame(),
            bullet + texts->tipGoodLighting()};
}

void RecordingSettingsSheetModel::chooseLens(int index)
{
    const std::vector<CameraDescription> listed = cameras();
    if (index < 0 || index >= static_cast<int>(listed.size()))
        return;
    leaveRunning(this, m_services.camera->selectCamera(listed[static_cast<size_t>(index)]), "Opening the chosen lens");
    emit changed();
}

void RecordingSettingsSheetModel::switchCameras()
{
    if (m_services.camera)
        leaveRunning(this, m_services.camera->switchCameras(), "Switching the camera");
    emit changed();
}

void RecordingSettingsSheetModel::setPoseEstimationEnabled(bool value)
{
    write([value](AppSettings &settings) { settings.setPoseEstimationEnabled(value); });
}

void RecordingSettingsSheetModel::setRecordVideoOfSet(bool value)
{
    write([value](AppSettings &settings) { settings.setRecordVideoOfSet(value); });
}

void RecordingSettingsSheetModel::dismissPreviewBrokenNotice()
{
    if (!m_services.settings)
        return;
    whenDone(this, m_services.settings->clearRecordingPreviewBroken(), [this]() { emit changed(); },
             [this](const std::exception &) { emit changed(); });
}

void RecordingSettingsSheetModel::setCountOutLoud(bool value)
{
    write([value](AppSettings &settings) { settings.setCountOutLoud(value); });
}

void RecordingSettingsSheetModel::setUseAccuratePoseModel(bool value)
{
    write([value](AppSettings &settings) { settings.setUseAccuratePoseModel(value); });
    // The detector is made again with the chosen model.
    if (m_services.camera)
        leaveRunning(this, m_services.camera->initCamera(), "Reopening the camera");
}

void RecordingSettingsSheetModel::setStartSetEarlyOnRep(bool value)
{
    write([value](AppSettings &settings) { settings.setStartSetEarlyOnRep(value); });
}

void RecordingSettingsSheetModel::setStopSetOnInactivity(bool value)
{
    write([value](AppSettings &settings) { settings.setStopSetOnInactivity(value); });
}

void RecordingSettingsSheetModel::setSlider(const QString &key, double value)
{
    write([key = key.toStdString(), value](AppSettings &settings) { storeRecordingSlider(settings, key, value); });
}

void RecordingSettingsSheetModel::setUse3DAngles(bool value)
{
    write([value](AppSettings &settings) { settings.setUse3DAngles(value); });
}

void RecordingSettingsSheetModel::setDetectBadCameraAngle(bool value)
{
    write([value](AppSettings &settings) { settings.setDetectBadCameraAngle(value); });
}

void RecordingSettingsSheetModel::submitFeedback()
{
    emit supportRequested();
}

} // namespace movara

#include "components/pages/ml-capture-page/ml-capture-recording-view.model.h"

#include <QStringList>

#include <cmath>
#include <iterator>

namespace movara::mlcapture {

namespace {

// Material's shades, as the capture screen's colours are named.
const QColor kCaptureGrey(0x9E, 0x9E, 0x9E);
const QColor kCaptureRed(0xF4, 0x43, 0x36);
const QColor kCaptureOrange(0xFF, 0x98, 0x00);
const QColor kCaptureAmber(0xFF, 0xC1, 0x07);
const QColor kCaptureBlue(0x21, 0x96, 0xF3);
const QColor kCaptureGreen(0x4C, 0xAF, 0x50);
const QColor kCaptureRedAccent(0xFF, 0x52, 0x52);

} // namespace

QVariantMap BarControl::toVariant() const
{
    return {{QStringLiteral("action"), action},   {QStringLiteral("text"), text},
            {QStringLiteral("color"), color},     {QStringLiteral("outlined"), outlined},
            {QStringLiteral("enabled"), enabled}};
}

std::vector<BarControl> mainControls(MlCaptureSessionStatus status, bool forceCompleteEligible)
{
    switch (status) {
    case MlCaptureSessionStatus::idle:
    case MlCaptureSessionStatus::armed:
        return {{"start", "Start", kCaptureRed}};
    case MlCaptureSessionStatus::recording:
        return {{"retake", "Retake", kCaptureAmber, true}, {"stop", "Stop", kCaptureOrange}};
    case MlCaptureSessionStatus::stopping:
        if (forceCompleteEligible)
            return {{"forceComplete", "Force complete", kCaptureAmber}};
        return {{"", QStringLiteral("Stopping\u2026"), kCaptureGrey, false, false}};
    case MlCaptureSessionStatus::aborting:
        return {{"", QStringLiteral("Discarding\u2026"), kCaptureGrey, false, false}};
    case MlCaptureSessionStatus::complete:
        return {{"newTake", "New take", kCaptureGreen}};
    }
    return {};
}

QString secondaryLabel(MlCaptureSessionStatus status)
{
    switch (status) {
    case MlCaptureSessionStatus::idle: return QStringLiteral("Waiting for main to start");
    case MlCaptureSessionStatus::armed: return QStringLiteral("Armed");
    case MlCaptureSessionStatus::recording: return QStringLiteral("Recording");
    case MlCaptureSessionStatus::stopping: return QStringLiteral("Stopping");
    case MlCaptureSessionStatus::aborting: return QStringLiteral("Discarding take");
    case MlCaptureSessionStatus::complete: return QStringLiteral("Complete");
    }
    return {};
}

QString clipChipText(const MlCaptureClip &clip, const std::optional<std::string> &ownDeviceId)
{
    QString text = clip.isMain ? QStringLiteral("\u2605 ") : QString();
    text += QString::fromStdString(clip.deviceLabel);
    if (clip.angle)
        text += QStringLiteral(" [") + QString::fromStdString(*clip.angle) + QStringLiteral("]");
    text += QStringLiteral(": ") + QString::fromStdString(clip.status);
    if (clip.statusEnum() == MlCaptureClipStatus::uploading)
        text += QStringLiteral(" ") + QString::number(std::lround(clip.uploadProgress * 100)) + QStringLiteral("%");
    if (ownDeviceId && clip.deviceId == *ownDeviceId)
        text += QStringLiteral(" (this device)");
    return text;
}

QColor clipStatusColor(MlCaptureClipStatus status)
{
    switch (status) {
    case MlCaptureClipStatus::joined: return kCaptureGrey;
    case MlCaptureClipStatus::recording: return kCaptureRed;
    case MlCaptureClipStatus::stopping: return kCaptureOrange;
    case MlCaptureClipStatus::stopped: return kCaptureAmber;
    case MlCaptureClipStatus::uploading: return kCaptureBlue;
    case MlCaptureClipStatus::uploaded: return kCaptureGreen;
    case MlCaptureClipStatus::failed: return kCaptureRedAccent;
    }
    return kCaptureGrey;
}

QString sessionTitle(const MlCaptureSession &session)
{
    return session.name && !session.name->empty() ? QString::fromStdString(*session.name) : QStringLiteral("(unnamed)");
}

QString sessionExerciseLine(const MlCaptureSession &session)
{
    QString line = QStringLiteral("exercise: ") + QString::fromStdString(session.exerciseId);
    if (session.negative)
        line += QStringLiteral("  \u00b7  negative");
    return line;
}

bool canEdit(MlCaptureSessionStatus status)
{
    return status == MlCaptureSessionStatus::idle || status == MlCaptureSessionStatus::armed ||
           status == MlCaptureSessionStatus::complete;
}

bool canSwitchCamera(MlCaptureSessionStatus status)
{
    return status != MlCaptureSessionStatus::recording && status != MlCaptureSessionStatus::stopping;
}

QStringList angleOptions()
{
    QStringList options{QStringLiteral("\u2014 select \u2014")};
    for (const auto &angle : kMlCaptureClipAngleNames)
        options << QString::fromUtf8(angle.wire);
    return options;
}

int angleIndex(const std::optional<MlCaptureClipAngle> &angle)
{
    return angle ? int(*angle) + 1 : 0;
}

std::optional<MlCaptureClipAngle> angleAt(int index)
{
    if (index < 1 || index > int(std::size(kMlCaptureClipAngleNames)))
        return std::nullopt;
    return kMlCaptureClipAngleNames[index - 1].value;
}

} // namespace movara::mlcapture

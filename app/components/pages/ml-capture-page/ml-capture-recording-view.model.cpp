#include "components/pages/ml-capture-page/ml-capture-recording-view.model.h"

#include "i18n/translations.generated.h"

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
    auto *t = Texts::instance().devTools()->mlCapture();
    switch (status) {
    case MlCaptureSessionStatus::idle:
    case MlCaptureSessionStatus::armed:
        return {{"start", t->start(), kCaptureRed}};
    case MlCaptureSessionStatus::recording:
        return {{"retake", t->retake(), kCaptureAmber, true}, {"stop", t->stop(), kCaptureOrange}};
    case MlCaptureSessionStatus::stopping:
        if (forceCompleteEligible)
            return {{"forceComplete", t->forceComplete(), kCaptureAmber}};
        return {{"", t->stopping(), kCaptureGrey, false, false}};
    case MlCaptureSessionStatus::aborting:
        return {{"", t->discarding(), kCaptureGrey, false, false}};
    case MlCaptureSessionStatus::complete:
        return {{"newTake", t->newTake(), kCaptureGreen}};
    }
    return {};
}

QString secondaryLabel(MlCaptureSessionStatus status)
{
    auto *t = Texts::instance().devTools()->mlCapture();
    switch (status) {
    case MlCaptureSessionStatus::idle: return t->waitingForMain();
    case MlCaptureSessionStatus::armed: return t->armed();
    case MlCaptureSessionStatus::recording: return t->recording();
    case MlCaptureSessionStatus::stopping: return t->stoppingStatus();
    case MlCaptureSessionStatus::aborting: return t->discardingTake();
    case MlCaptureSessionStatus::complete: return t->complete();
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
        text += Texts::instance().devTools()->mlCapture()->thisDeviceMark();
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
    return session.name && !session.name->empty() ? QString::fromStdString(*session.name) : Texts::instance().devTools()->mlCapture()->unnamed();
}

QString sessionExerciseLine(const MlCaptureSession &session)
{
    auto *t = Texts::instance().devTools()->mlCapture();
    QString line = t->exerciseLine(QString::fromStdString(session.exerciseId));
    if (session.negative)
        line += t->negativeMark();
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

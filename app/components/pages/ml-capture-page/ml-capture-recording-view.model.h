#pragma once

#include "models/ml-capture-clip.model.h"
#include "models/ml-capture-session.model.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

namespace movara::mlcapture {

/// One button of the main device's bar; the action is what the page runs when it is pressed.
struct BarControl {
    QString action;
    QString text;
    QColor color;
    bool outlined = false;
    bool enabled = true;
    QVariantMap toVariant() const;
};

/// The main device's buttons for the session status, left to right; "Force complete" replaces the
/// disabled "Stopping…" once forcing is allowed.
std::vector<BarControl> mainControls(MlCaptureSessionStatus status, bool forceCompleteEligible);
/// What a secondary device's bar says for the session status.
QString secondaryLabel(MlCaptureSessionStatus status);

/// "★ main [side]: uploading 42% (this device)".
QString clipChipText(const MlCaptureClip &clip, const std::optional<std::string> &ownDeviceId);
/// The colour of a clip's status; an unknown status reads as joined.
QColor clipStatusColor(MlCaptureClipStatus status);

/// The session's name, "(unnamed)" when it has none.
QString sessionTitle(const MlCaptureSession &session);
/// "exercise: " and the id, with "  ·  negative" for a negative session.
QString sessionExerciseLine(const MlCaptureSession &session);
/// The session and the clip may be edited only between takes.
bool canEdit(MlCaptureSessionStatus status);
/// The camera may not change while a take is being recorded or stopped.
bool canSwitchCamera(MlCaptureSessionStatus status);

/// The angle picker's entries: "— select —" (no angle) and then the angles in their declared order.
QStringList angleOptions();
/// The picker's index of an angle; 0 for none.
int angleIndex(const std::optional<MlCaptureClipAngle> &angle);
/// The angle at the picker's index; none for "— select —" or an index out of range.
std::optional<MlCaptureClipAngle> angleAt(int index);

} // namespace movara::mlcapture

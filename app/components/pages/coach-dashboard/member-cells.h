#pragma once

#include "components/shared/lists/list-row.h"
#include "models/coaching-lead.model.h"
#include "models/user.model.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>

namespace movara::coaching {

/// The name a member is listed under: the user name, else the e-mail, else "Unknown".
QString memberNameText(const User &user);
/// The e-mail, else "-".
QString memberEmailText(const User &user);
/// The last change of the member's record, else the sign-up, as "dd.MM.yyyy HH:mm" in local time; "-"
/// with neither.
QString memberDateText(const User &user);
/// A member's row: the picture, the name (with "YOU" on the signed-in user's own row), the e-mail and the date.
ListRow memberRow(const User &user, const std::optional<std::string> &signedInUid);

/// An enquiry that came with a filled assessment form; every other one came through the contact form.
bool isAssessmentLead(const CoachingLead &lead);
/// "Assessment Form" or "Contact Form".
QString leadKindText(const CoachingLead &lead);
/// The colour that marks the kind: orange for an assessment, blue for the contact form.
QColor leadKindColor(const CoachingLead &lead);
/// The e-mail, else "No email".
QString leadEmailText(const CoachingLead &lead);
/// The creation time as "dd.MM.yyyy HH:mm" in local time, else "-".
QString leadCreatedText(const CoachingLead &lead);
/// A lead's row: the kind's badge, the e-mail with the kind's chip (and the type's), the message and the date.
ListRow leadRow(const CoachingLead &lead);
/// The row shown while the first page of leads loads.
ListRow leadPlaceholderRow();

} // namespace movara::coaching

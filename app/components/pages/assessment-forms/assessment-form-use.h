#pragma once

// What one use of the form page shows: whether the answers can be changed, the question headings, and the
// header that says who submitted a form and when.

#include "models/json.h"
#include "models/user.model.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace movara::assessments {

/// A submitted form (one with a submitter) is read-only unless the page submits it.
bool formIsReadOnly(const Json &form, bool allowSubmit);

/// "3. Title", with "Untitled question" for a blank title.
QString questionHeading(int number, const Json &question);
/// The explanation as stored, empty when it is absent or blank.
QString questionExplanation(const Json &question);

/// How the submitter is found: by user id ("submittedBy", else "completedBy"), by e-mail (only for a coach),
/// or not at all.
struct SubmitterLookup {
    enum Kind { None, ById, ByEmail } kind = None;
    std::string key;
};
SubmitterLookup submitterLookup(const Json &form, bool viewerIsCoach);

struct SubmitterHeader {
    bool visible = false;
    QString displayName;
    QString avatarLetter;
    QString email;
    QString submittedAt;
    bool showInvite = false;
    /// With a user found the header opens the client page.
    std::optional<std::string> userId;
};
/// The header once the lookup has answered (found is none when it found nobody); pending is true while a
/// lookup runs, which shows nothing for a lookup by id.
SubmitterHeader submitterHeader(const Json &form, bool viewerIsCoach, const std::optional<User> &found, bool pending);
/// The first character of the name in upper case; "?" for an empty name.
QString avatarLetter(const QString &displayName);
/// "dd.MM.yyyy HH:mm" of epoch milliseconds (a real truncated first), empty when the value is no number.
QString submittedAtText(const Json &value);

} // namespace movara::assessments

#pragma once

#include "models/assessment-form-template.model.h"
#include "models/coaching-lead.model.h"
#include "models/json.h"
#include "models/user.model.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara::dataconnect {
template <typename T> struct PaginatedResult;
} // namespace movara::dataconnect

namespace movara {
class CommonDialogs;
class IListFeedback;
class SnackbarHost;
} // namespace movara

namespace movara::coaching {

using UserPage = dataconnect::PaginatedResult<User>;
using LeadPage = dataconnect::PaginatedResult<CoachingLead>;

/// One list of members as the database access layer pages and searches it.
struct MemberList {
    std::function<QFuture<UserPage>(int64_t limit, int64_t offset, bool ascending, const std::optional<std::string> &sortKey)>
        fetch;
    std::function<QFuture<UserPage>(const std::string &query, int64_t limit, int64_t offset, bool ascending)> search;
};

/// What the members page and its tabs work with: the organisation's lists, the changes a coach makes to
/// them, the signed-in user, the pages they lead to and the dialogs they speak through.
struct MembersServices {
    MemberList clients;
    MemberList coaches;
    MemberList archived;
    std::function<QFuture<LeadPage>(int64_t limit, int64_t offset, bool ascending)> fetchLeads;
    std::function<QFuture<LeadPage>(const std::string &query, int64_t limit, int64_t offset, bool ascending)> searchLeads;
    std::function<QFuture<void>(const std::string &leadId)> deleteLead;
    std::function<QFuture<void>(const std::string &uid)> archiveUser;
    std::function<QFuture<void>(const std::string &uid)> unarchiveUser;
    /// Invites a client of the selected organisation behind the busy spinner: the server's answer
    /// ("inviteLink", "uid"), or none after a failure, which it has shown and logged itself.
    std::function<QFuture<std::optional<Json>>(const std::string &email, const std::string &name, bool sendEmail)>
        inviteMember;
    /// The cached or loaded template; none when there is none.
    std::function<QFuture<std::optional<AssessmentFormTemplate>>(const std::string &id)> getAssessmentForm;
    std::function<std::optional<std::string>()> signedInUid;
    std::function<bool()> isCoach;
    /// Opens the client's page.
    std::function<void(const std::string &uid)> openClient;
    /// Opens the client's page with a fade, over a dialog that has just closed.
    std::function<void(const std::string &uid)> openClientFaded;
    /// Opens the submitted answers of an assessment form, read-only, above the dialogs.
    std::function<void(const std::string &submissionId)> openAssessmentSubmission;
    /// Puts the text on the clipboard as plain text.
    std::function<void(const QString &text)> copyText;
    /// Writes a line to the console, outside the log records.
    std::function<void(const std::string &line)> print;
    CommonDialogs *dialogs = nullptr;
    SnackbarHost *snackbars = nullptr;
    IListFeedback *listFeedback = nullptr;
};

} // namespace movara::coaching

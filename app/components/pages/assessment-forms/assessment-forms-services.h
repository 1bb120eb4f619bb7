#pragma once

#include "api/dataconnect/_base.h"
#include "models/assessment-form-template.model.h"
#include "models/json.h"
#include "models/user.model.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class IListFeedback;
} // namespace movara

namespace movara::assessments {

using SubmissionPage = dataconnect::PaginatedResult<Json>;

/// What the assessment pages work with: the templates, the submissions of the access layer, the user
/// lookups, the pages they open and the dialogs they speak through.
struct AssessmentFormsServices {
    // Templates.
    std::function<std::vector<AssessmentFormTemplate>()> templates;
    /// Loads the organisation's templates unless they are loaded; `templates` gives them once it settles.
    std::function<QFuture<void>()> fetchTemplates;
    std::function<QFuture<void>(const AssessmentFormTemplate &)> saveTemplate;
    std::function<AssessmentFormTemplate()> emptyTemplate;
    /// The editor page on the template; the edited template when the coach saved, none otherwise.
    std::function<QFuture<std::optional<AssessmentFormTemplate>>(const AssessmentFormTemplate &)> openEditor;

    // Submissions.
    std::function<QFuture<SubmissionPage>(int64_t limit, int64_t offset, bool ascending)> fetchSubmissions;
    std::function<QFuture<SubmissionPage>(const std::string &query, int64_t limit, int64_t offset, bool ascending)>
        searchSubmissions;
    std::function<QFuture<void>(const std::string &id)> deleteSubmission;
    std::function<QFuture<std::optional<Json>>(const std::string &id)> fetchSubmission;
    std::function<QFuture<Json>(const Json &form)> saveAssessmentForm;
    /// The coach's client list in selection mode: the chosen clients' ids, none when the coach cancelled.
    std::function<QFuture<std::optional<std::vector<std::string>>>()> pickClients;
    /// Gives the assignment to one client; it shows on that client's home tab.
    std::function<QFuture<void>(const std::string &uid, const Json &assignment)> assignForm;
    /// Marks the signed-in client's assigned form, by its id, completed.
    std::function<QFuture<void>(const std::string &formId)> markAssignmentCompleted;
    /// The signed-in user's id, none while nobody is signed in.
    std::function<std::optional<std::string>()> signedInUid;
    std::function<std::string()> newId;
    /// Opens the form page over a submission, read-only when it has a submitter.
    std::function<void(const Json &submission)> viewSubmission;

    // People.
    std::function<QFuture<std::optional<User>>(const std::optional<std::string> &uid, const std::optional<std::string> &email)>
        getUser;
    std::function<bool()> viewerIsCoach;
    std::function<void(const User &)> openClient;
    /// The member dialog with the e-mail and the name filled in.
    std::function<void(const QString &email, const QString &name)> inviteClient;
    /// Clears the signed-in user's stored questionnaire.
    std::function<QFuture<void>()> deleteQuestionnaire;

    // Dialogs.
    std::function<QFuture<bool>(const QString &title, const QString &text)> confirm;
    std::function<void()> showError;
    std::function<void(const QString &)> showSuccess;
    std::function<void(const std::string &)> logSevere;
    /// Closes the page that asks.
    std::function<void()> close;
    IListFeedback *listFeedback = nullptr;
    std::function<int64_t()> nowMs;
};

} // namespace movara::assessments

// The assessment form pages on the root: the template cache, the relational database's submissions, the
// users holder, and this root's navigator and dialogs.
#include "api/dataconnect/assessment-forms-db-dataconnect.h"
#include "api/firestore/content.h"
#include "models/unique-id.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/assessment-form.state.h"
#include "blocs/auth.state.h"
#include "blocs/users.state.h"
#include "components/pages/assessment-forms/assessment-form-pages.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "utils/logging.h"
#include "root/root-context.h"
#include "root/services/assessment-form-editor.service.h"
#include "root/services/members.service.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDateTime>

namespace movara {

namespace {

/// What the automation page, the form editor and the form pages work with.
assessments::AssessmentFormsServices assessmentFormsServices(RootContext &root)
{
    AppServices &app = root.app();
    assessments::AssessmentFormsServices s;
    s.templates = [] { return AssessmentFormState::instance().assessmentForms(); };
    s.fetchTemplates = [] { return AssessmentFormState::instance().fetchAll().then([](const std::vector<AssessmentFormTemplate> &) {}); };
    s.saveTemplate = [](const AssessmentFormTemplate &formTemplate) { return AssessmentFormState::instance().save(formTemplate); };
    s.emptyTemplate = &AssessmentFormTemplate::empty;
    s.openEditor = [&root](const AssessmentFormTemplate &formTemplate) { return root.services().assessmentFormEditor().open(formTemplate); };
    s.fetchSubmissions = &dataconnect::fetchAssessmentFormSubmissionsPaginatedDataConnect;
    s.searchSubmissions = &dataconnect::searchAssessmentFormSubmissionsPaginatedDataConnect;
    s.deleteSubmission = &dataconnect::deleteAssessmentFormSubmissionDataConnect;
    s.fetchSubmission = &dataconnect::fetchAssessmentFormSubmissionDataConnect;
    s.saveAssessmentForm = [](const Json &form) { return UsersState::instance().saveAssessmentForm(form); };
    s.pickClients = [&root] { return root.services().members().pickClients(std::nullopt); };
    s.assignForm = [](const std::string &uid, const Json &assignment) { return firestore::assignAssessmentForm(uid, assignment); };
    s.markAssignmentCompleted = [&app](const std::string &formId) {
        const auto uid = app.auth().uid();
        if (!uid)
            return QtFuture::makeReadyFuture();
        return firestore::markAssignedAssessmentFormCompleted(*uid, formId, QDateTime::currentMSecsSinceEpoch());
    };
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.newId = &generateUniqueId;
    s.viewSubmission = [&root](const Json &submission) {
        root.navigator()->push(AssessmentFormRoute(submission, std::nullopt, false));
    };
    s.getUser = [](const std::optional<std::string> &uid, const std::optional<std::string> &email) {
        return UsersState::instance().getUser(uid, email);
    };
    s.viewerIsCoach = [&app] { return app.auth().isCoach(); };
    s.openClient = [&root](const User &user) { root.navigator()->push(CoachClientRoute(user.uid)); };
    s.inviteClient = [&root](const QString &email, const QString &name) {
        const coaching::MembersServices members = root.services().members().services();
        coaching::openCreateMemberDialog(members, members.inviteMember, email, name);
    };
    s.deleteQuestionnaire = [&app] {
        const auto uid = app.auth().uid();
        if (!uid)
            return QtFuture::makeReadyFuture();
        return UsersState::instance().deleteQuestionnaire(*uid);
    };
    s.confirm = [&root](const QString &title, const QString &text) { return root.services().listFeedback().confirm(title, text); };
    s.showError = [&root] { (void)root.commonDialogs().showErrorDialog(); };
    s.showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); };
    s.logSevere = [](const std::string &message) { log().severe(message); };
    s.close = [&root] { root.navigator()->pop(); };
    s.listFeedback = &root.services().listFeedback();
    s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return s;
}

} // namespace

void installAssessmentFormPages(PageCatalog &catalog, RootContext &root)
{
    assessments::addAssessmentFormPages(catalog, [&root] { return assessmentFormsServices(root); });
}

} // namespace movara

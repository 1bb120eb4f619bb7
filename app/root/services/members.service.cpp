#include "members.service.h"

#include "api/dataconnect/coaching-leads-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/assessment-form.state.h"
#include "blocs/auth.state.h"
#include "blocs/users.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPromise>

namespace movara {

QFuture<std::optional<Json>> inviteMemberBehindSpinner(CommonDialogs &dialogs, const std::string &email,
                                                       const std::string &name, bool sendEmail)
{
    UsersState &users = UsersState::instance();
    auto failure = std::make_shared<QString>();
    auto connection = std::make_shared<QMetaObject::Connection>(
        QObject::connect(&users, &UsersState::inviteFailed, &users, [failure](const QString &message) { *failure = message; }));
    QPointer<DialogStack> stack(&dialogs.stack());
    return dialogs.showSpinnerWhile(users.onCreateMember(email, name, sendEmail))
        .then([&dialogs, stack, failure, connection](std::optional<Json> answer) {
            QObject::disconnect(*connection);
            if (!answer && stack)
                (void)dialogs.showErrorDialog(*failure, *failure);
            return answer;
        });
}

Members::Members(RootContext &root) : m_root(root) {}

coaching::MembersServices Members::services()
{
    AppServices &app = m_root.app();
    coaching::MembersServices s;
    s.clients = {&dataconnect::fetchUsersPaginatedDataConnect, &dataconnect::searchUsersPaginatedDataConnect};
    s.coaches = {&dataconnect::fetchCoachesPaginatedDataConnect, &dataconnect::searchCoachesPaginatedDataConnect};
    s.archived = {&dataconnect::fetchArchivedUsersPaginatedDataConnect, &dataconnect::searchArchivedUsersPaginatedDataConnect};
    s.fetchLeads = &dataconnect::fetchCoachingLeadsPaginatedDataConnect;
    s.searchLeads = &dataconnect::searchCoachingLeadsPaginatedDataConnect;
    s.deleteLead = &dataconnect::deleteCoachingLeadDataConnect;
    s.archiveUser = [](const std::string &uid) { return UsersState::instance().archiveUser(uid); };
    s.unarchiveUser = [](const std::string &uid) { return UsersState::instance().unarchiveUser(uid); };
    s.inviteMember = [this](const std::string &email, const std::string &name, bool sendEmail) {
        return inviteMemberBehindSpinner(m_root.commonDialogs(), email, name, sendEmail);
    };
    s.getAssessmentForm = [](const std::string &id) { return AssessmentFormState::instance().get(id); };
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isCoach = [&app] { return app.auth().isCoach(); };
    s.openClient = [this](const std::string &uid) { m_root.navigator()->push(CoachClientRoute(uid)); };
    s.openClientFaded = s.openClient;
    // Loaded by the page itself: a lead carries only the submission's id.
    s.openAssessmentSubmission = [this](const std::string &id) {
        m_root.navigator()->push(AssessmentFormRoute(std::nullopt, id, false));
    };
    s.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    s.print = m_root.print();
    s.dialogs = &m_root.commonDialogs();
    s.snackbars = &m_root.snackbars();
    s.listFeedback = &m_root.services().listFeedback();
    return s;
}

QFuture<std::optional<std::vector<std::string>>> Members::pickClients(std::optional<std::set<std::string>> initial)
{
    auto promise = std::make_shared<QPromise<std::optional<std::vector<std::string>>>>();
    promise->start();
    auto args = std::make_shared<CoachUsersRouteArgs>();
    args->allowMultiSelection = true;
    args->showActions = false;
    args->initialSelectedIds = std::move(initial);
    args->onConfirmSelection = [this, promise](const std::vector<std::string> &ids) {
        if (promise->future().isFinished())
            return;
        promise->addResult(std::optional(ids));
        promise->finish();
        m_root.navigator()->pop();
    };
    // Leaving the page without confirming chooses nobody.
    m_root.pushUntilLeft(CoachUsersRoute(args)).then(continuationAnchor(), [promise] {
        if (promise->future().isFinished())
            return;
        promise->addResult(std::nullopt);
        promise->finish();
    });
    return promise->future();
}

} // namespace movara

#include "blocs/users.state.h"

#include "api/dataconnect/assessment-forms-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "api/firestore/users.h"
#include "api/functions.h"
#include "blocs/auth.state.h"
#include "blocs/organization.state.h"
#include "embedding/standard-method-codec.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "sdk/document-database.h"
#include "utils/logging.h"
#include "utils/debug-print.h"
#include "utils/then-for.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace movara {

UsersState::UsersState(QObject *parent) : QObject(parent) {}

UsersState &UsersState::instance()
{
    return Instance::get();
}

void UsersState::reset()
{
    Instance::replace(std::make_unique<UsersState>());
}

std::vector<User> UsersState::users() const
{
    std::vector<User> users;
    users.reserve(m_order.size());
    for (const auto &uid : m_order)
        users.push_back(m_usersById.at(uid));
    return users;
}

std::optional<User> UsersState::getUserById(const std::optional<std::string> &uid) const
{
    if (!uid)
        return std::nullopt;
    const auto it = m_usersById.find(*uid);
    if (it == m_usersById.end())
        return std::nullopt;
    return it->second;
}

void UsersState::cache(const User &user)
{
    if (m_usersById.insert_or_assign(user.uid, user).second)
        m_order.push_back(user.uid);
}

void UsersState::addUser(const User &user)
{
    cache(user);
    emit usersChanged();
}

QFuture<std::optional<User>> UsersState::getUser(const std::optional<std::string> &uid,
                                                 const std::optional<std::string> &email)
{
    if (auto cached = getUserById(uid))
        return QtFuture::makeReadyFuture(cached);
    QFuture<std::optional<User>> load;
    if (uid)
        load = firestore::fetchUser(*uid);
    else if (email)
        load = firestore::fetchUserByEmail(*email);
    else
        load = QtFuture::makeExceptionalFuture<std::optional<User>>(
            std::make_exception_ptr(std::invalid_argument("No id or email provided")));
    return thenFor<std::optional<User>>(this, load, [this](std::optional<User> user) {
               if (user)
                   cache(*user);
               return user;
           })
        .onFailed([](const std::exception &error) {
            debugPrint(std::string("getUser failed: ") + error.what());
            return std::optional<User>();
        });
}

QFuture<User> UsersState::updateUser(const User &user)
{
    return thenFor<User>(this, firestore::updateUser(user), [this, user] {
        addUser(user);
        return user;
    });
}

QFuture<std::optional<std::vector<User>>> UsersState::fetchUsers()
{
    if (m_hasFetchedUsers)
        return QtFuture::makeReadyFuture(std::optional<std::vector<User>>(users()));
    return thenFor<std::optional<std::vector<User>>>(this, firestore::fetchUsers(), [this](const std::vector<User> &fetched) {
        for (const auto &user : fetched)
            cache(user);
        emit usersChanged();
        m_hasFetchedUsers = true;
        return std::optional<std::vector<User>>(fetched);
    });
}

std::unique_ptr<ListenerRegistration> UsersState::listenCoaches()
{
    const OrganizationState *organization = OrganizationState::Instance::find();
    if (!organization || !organization->organizationId())
        throw std::runtime_error("No organization id");
    return firestore::listenCoaches(*organization->organizationId(),
                                    [self = QPointer(this)](const std::vector<User> &coaches) {
                                        if (!self)
                                            return;
                                        self->m_coaches = coaches;
                                        emit self->coachesChanged();
                                    });
}

namespace {

/// After the user document, the coaching platform's member row gets the same mark. The back end already wrote
/// the row with the document, so a failure here leaves nothing to mend: it is logged, not passed on.
QFuture<void> markOnCoachingPlatform(QFuture<void> documentMarked, QFuture<void> (*mark)(const std::string &),
                                     const std::string &uid, const std::string &failure)
{
    return documentMarked
        .then([mark, uid, failure] {
            if (!services::isCoachingPlatform())
                return QtFuture::makeReadyFuture();
            return mark(uid).onFailed([failure](const std::exception &error) { log().severe(failure + "\n" + error.what()); });
        })
        .unwrap();
}

} // namespace

QFuture<void> UsersState::archiveUser(const std::string &uid)
{
    const auto marked = markOnCoachingPlatform(firestore::archiveUser(uid), dataconnect::archiveUser, uid, "Error archiving user");
    return thenFor<void>(this, marked, [this, uid] {
        if (m_usersById.erase(uid))
            m_order.erase(std::find(m_order.begin(), m_order.end(), uid));
        emit usersChanged();
    });
}

QFuture<void> UsersState::unarchiveUser(const std::string &uid)
{
    const auto marked =
        markOnCoachingPlatform(firestore::unarchiveUser(uid), dataconnect::unarchiveUser, uid, "Error unarchiving user");
    return thenFor<void>(this, marked, [this] { emit usersChanged(); });
}

Json UsersState::asNewSubmission(Json form, const std::string &newId)
{
    const auto names = [&form](const char *key) { return form.contains(key) && !form[key].is_null(); };
    if (!form.is_object() || names("templateId") || names("assignedTo") || names("status"))
        return form;
    if (form.contains("id") && form["id"].is_string())
        form["templateId"] = form["id"];
    form["id"] = newId;
    // The author and times of the template describe the template, not this submission.
    form.erase("createdBy");
    form.erase("createdAt");
    form.erase("updatedAt");
    return form;
}

QFuture<Json> UsersState::saveAssessmentForm(Json form)
{
    if (!form.is_object())
        return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::invalid_argument("The form is no map")));
    form = asNewSubmission(std::move(form), generateUniqueId());
    const auto absent = [&form](const char *key) { return !form.contains(key) || form[key].is_null(); };
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    const AuthState *auth = AuthState::Instance::find();
    const OrganizationState *organization = OrganizationState::Instance::find();
    const std::optional<std::string> uid = auth ? auth->uid() : std::nullopt;
    if (absent("id"))
        form["id"] = generateUniqueId();
    form["updatedAt"] = now;
    form["status"] = "user_completed";
    form["completedBy"] = uid ? Json(*uid) : Json();
    if (absent("organizationId") && organization && organization->organizationId())
        form["organizationId"] = *organization->organizationId();
    if (absent("submittedBy") && uid)
        form["submittedBy"] = *uid;
    if (absent("submittedAt"))
        form["submittedAt"] = now;
    return dataconnect::upsertAssessmentFormSubmissionDataConnect(form).then([form] { return form; });
}

QFuture<void> UsersState::deleteQuestionnaire(const std::string &uid)
{
    return thenFor<void>(this, firestore::deleteUserQuestionnaire(uid), [this, uid] {
        const auto cached = m_usersById.find(uid);
        if (cached != m_usersById.end() && cached->second.questionnaire) {
            cached->second.questionnaire.reset();
            emit usersChanged();
        }
    });
}

QFuture<std::optional<Json>> UsersState::onCreateMember(const std::string &email, const std::string &username,
                                                        bool sendEmail)
{
    const OrganizationState *organization = OrganizationState::Instance::find();
    const AuthState *auth = AuthState::Instance::find();
    QFuture<Json> invitation;
    if (!organization || !organization->organizationId() || !auth || !auth->uid()) {
        invitation = QtFuture::makeExceptionalFuture<Json>(
            std::make_exception_ptr(std::runtime_error("No organization or signed-in coach")));
    } else {
        const std::string coachName =
            auth->user() && auth->user()->username ? *auth->user()->username : std::string("Coach");
        invitation = functions::inviteClient(email, username, *organization->organizationId(), *auth->uid(), coachName,
                                             sendEmail);
    }
    return thenFor<std::optional<Json>>(this, invitation, [](Json answer) { return std::optional<Json>(std::move(answer)); })
        .onFailed([self = QPointer(this)](const std::exception &error) {
            log().severe(std::string("Error inviting client\n") + error.what());
            if (self)
                emit self->inviteFailed(QString::fromStdString(inviteFailureText(error).value_or("")));
            return std::optional<Json>();
        });
}

std::optional<std::string> UsersState::inviteFailureText(const std::exception &error)
{
    const auto *refusal = dynamic_cast<const embedding::PlatformException *>(&error);
    if (refusal && refusal->code() == "failed-precondition" &&
        std::string(refusal->message().value_or(refusal->what())).find("different organization") != std::string::npos)
        return "User belongs to a different organization";
    return std::nullopt;
}

} // namespace movara

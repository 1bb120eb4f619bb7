#pragma once

#include "models/json.h"
#include "models/user.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ListenerRegistration;

/// Other people's user documents as the coaching screens see them, cached by uid in the order they came.
/// Replaced by a fresh instance whenever the signed-in account changes.
class UsersState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The users are process-wide; views receive them from the root.")
public:
    using Instance = StaticInstance<UsersState>;

    explicit UsersState(QObject *parent = nullptr);

    static UsersState &instance();
    static void reset();

    /// The cached users, in cache order.
    std::vector<User> users() const;
    /// The cached user, or none (also for a none uid); never asks the back end.
    std::optional<User> getUserById(const std::optional<std::string> &uid) const;
    /// Caches the user under its uid and announces the change.
    void addUser(const User &user);
    /// The cached user, else the one loaded by uid or, without one, by e-mail; cached under its own uid.
    /// Never fails: a missing user or any failure gives none.
    QFuture<std::optional<User>> getUser(const std::optional<std::string> &uid,
                                         const std::optional<std::string> &email = std::nullopt);
    /// Writes the user's changes, caches and announces it; failures are passed on.
    QFuture<User> updateUser(const User &user);

    /// The users of the selected organisation, loaded once; later calls give the cache, also the users
    /// added since. None when the store gave none.
    QFuture<std::optional<std::vector<User>>> fetchUsers();
    bool hasFetchedUsers() const { return m_hasFetchedUsers; }
    /// Follows the selected organisation's coaches (coachesChanged); the caller owns the subscription.
    /// Throws std::runtime_error "No organization id" while no organisation is selected.
    std::unique_ptr<ListenerRegistration> listenCoaches();
    const std::vector<User> &coaches() const { return m_coaches; }
    /// Archives the client and drops them from the cache; failures are passed on.
    QFuture<void> archiveUser(const std::string &uid);
    QFuture<void> unarchiveUser(const std::string &uid);

    /// Stores a filled form as a submission and gives back the stored map: a new id when it has none, the
    /// status "user_completed", the signed-in user as completer (and as submitter when none is named), the
    /// selected organisation when it names none, and the times. A template being filled becomes a submission
    /// of its own first (asNewSubmission), so that a second filling never replaces the first. Store failures
    /// are passed on.
    QFuture<Json> saveAssessmentForm(Json form);
    /// A template's map as a new submission: a new id, with the template's id as "templateId", without the
    /// template's author and times. A map that already is a submission (it names a template, an assignee or a
    /// status) comes back unchanged.
    static Json asNewSubmission(Json form, const std::string &newId);
    /// Deletes the user's stored questionnaire results and forgets them in the cache; failures are passed on.
    QFuture<void> deleteQuestionnaire(const std::string &uid);

    /// Invites a client to the selected organisation in the signed-in coach's name: the server's answer,
    /// or none after a failure, which is logged and announced as inviteFailed.
    QFuture<std::optional<Json>> onCreateMember(const std::string &email, const std::string &username,
                                                bool sendEmail = true);
    /// The message an invitation failure shows: the server's refusal of a client of another
    /// organisation has its own; every other failure shows the default error (none).
    static std::optional<std::string> inviteFailureText(const std::exception &error);

signals:
    void usersChanged();
    void coachesChanged();
    /// An invitation failed: the message to show, empty for the default error.
    void inviteFailed(const QString &message);

private:
    void cache(const User &user);

    std::map<std::string, User> m_usersById;
    std::vector<std::string> m_order;
    std::vector<User> m_coaches;
    bool m_hasFetchedUsers = false;
};

} // namespace movara

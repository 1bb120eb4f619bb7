#pragma once

#include "models/organization-invitation.model.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The start page of a signed-in user of the coaching platform who belongs to no organisation: create one,
/// join one a coach invited them to, or sign out.
class MovaraStartPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its host makes it.")
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    /// The invitations waiting for an answer, ready to show: {"title", "subtitle"} each, in the order followed.
    Q_PROPERTY(QVariantList invitations READ invitations NOTIFY invitationsChanged)
    /// An answer is on its way; the invitations take no other meanwhile.
    Q_PROPERTY(bool answering READ answering NOTIFY invitationsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY invitationsChanged)
public:
    using Invitations = std::vector<OrganizationInvitation>;
    struct Services {
        /// Opens the organisation creation over the whole window.
        std::function<void()> openCreateOrganization;
        /// Tells how to join an organisation: through a coach's invitation, answered on this page.
        std::function<void(const QString &title, const QString &message)> showJoinHint;
        std::function<QFuture<void>()> logout;
        /// Makes the landing route the whole stack.
        std::function<void()> openLanding;
        /// Who is signed in, whose invitations the page shows; none signed out.
        std::function<std::optional<std::string>()> signedInUid;
        /// Follows a user's invitations, telling each new list; the returned function stops it. Unset, no
        /// invitation is shown.
        std::function<std::function<void()>(const std::string &uid, std::function<void(Invitations)>)> listenInvitations;
        /// Answers one invitation, by its id; accepting makes the user a member, and the page gives way to the
        /// organisation's once the user's record says so.
        std::function<QFuture<void>(const std::string &invitationId)> acceptInvitation;
        std::function<QFuture<void>(const std::string &invitationId)> declineInvitation;
    };

    explicit MovaraStartPageViewModel(Services services, QObject *parent = nullptr);
    ~MovaraStartPageViewModel() override;

    bool signingOut() const { return m_signingOut; }
    QVariantList invitations() const;
    bool answering() const { return m_answering; }
    QString errorText() const { return m_errorText; }

    Q_INVOKABLE void acceptInvitation(int index);
    Q_INVOKABLE void declineInvitation(int index);
    /// Follows the invitations of whoever is signed in now; nothing changes while that is who it follows.
    void followInvitations();

    Q_INVOKABLE void createOrganization();
    Q_INVOKABLE void joinOrganization();
    /// Signs out, then leaves for the landing page, also when the sign-out failed: the account is
    /// signed out locally all the same.
    Q_INVOKABLE void signOut();

signals:
    void signingOutChanged();
    void invitationsChanged();

private:
    void setSigningOut(bool signingOut);
    void answer(int index, const std::function<QFuture<void>(const std::string &)> &send, const QString &failure);

    Services m_services;
    bool m_signingOut = false;
    Invitations m_invitations;
    std::function<void()> m_stopListening;
    /// Whose invitations are followed; none while nobody's are.
    std::optional<std::string> m_followedUid;
    bool m_answering = false;
    QString m_errorText;
};

} // namespace movara

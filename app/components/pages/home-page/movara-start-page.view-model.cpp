#include "components/pages/home-page/movara-start-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace movara {

MovaraStartPageViewModel::MovaraStartPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    followInvitations();
}

void MovaraStartPageViewModel::followInvitations()
{
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (uid == m_followedUid)
        return;
    if (m_stopListening)
        std::exchange(m_stopListening, {})();
    m_followedUid = uid;
    if (!m_invitations.empty()) {
        m_invitations.clear();
        emit invitationsChanged();
    }
    if (!uid || !m_services.listenInvitations)
        return;
    QPointer<MovaraStartPageViewModel> self(this);
    m_stopListening = m_services.listenInvitations(*uid, [self, uid](Invitations invitations) {
        // A list of the one followed before comes no more once stopped; one still under way is dropped.
        if (!self || self->m_followedUid != uid)
            return;
        self->m_invitations = std::move(invitations);
        emit self->invitationsChanged();
    });
}

MovaraStartPageViewModel::~MovaraStartPageViewModel()
{
    if (m_stopListening)
        m_stopListening();
}

QVariantList MovaraStartPageViewModel::invitations() const
{
    QVariantList shown;
    for (const OrganizationInvitation &invitation : m_invitations) {
        const std::string name = invitation.organizationName.value_or(invitation.organizationId.value_or("An organization"));
        const QString coach = QString::fromStdString(invitation.coachName.value_or(""));
        shown.append(QVariantMap{{"title", QString::fromStdString(name)},
                                 {"subtitle", coach.isEmpty() ? QStringLiteral("Invites you to join")
                                                              : QStringLiteral("%1 invites you to join").arg(coach)}});
    }
    return shown;
}

void MovaraStartPageViewModel::acceptInvitation(int index)
{
    answer(index, m_services.acceptInvitation, QStringLiteral("The invitation could not be accepted. Try again."));
}

void MovaraStartPageViewModel::declineInvitation(int index)
{
    answer(index, m_services.declineInvitation, QStringLiteral("The invitation could not be declined. Try again."));
}

void MovaraStartPageViewModel::answer(int index, const std::function<QFuture<void>(const std::string &)> &send,
                                      const QString &failure)
{
    if (m_answering || !send || index < 0 || index >= int(m_invitations.size()))
        return;
    m_answering = true;
    m_errorText.clear();
    emit invitationsChanged();
    // The list follows the store: an answered invitation leaves it when the server has removed it.
    const auto settle = [this](const QString &error) {
        m_answering = false;
        m_errorText = error;
        emit invitationsChanged();
    };
    whenDone(this, send(m_invitations[size_t(index)].invitationId), [settle] { settle({}); },
             [settle, failure](const std::exception &error) {
                 log().warning(std::string("Answering an invitation failed: ") + error.what());
                 settle(failure);
             });
}

void MovaraStartPageViewModel::createOrganization()
{
    if (m_services.openCreateOrganization)
        m_services.openCreateOrganization();
}

void MovaraStartPageViewModel::joinOrganization()
{
    if (!m_services.showJoinHint)
        return;
    // An organisation is joined by a coach's invitation only; the page shows each one with its answers.
    auto *texts = Texts::instance().app()->startPage();
    m_services.showJoinHint(texts->joinOrganization(),
                            m_invitations.empty() ? texts->askCoachToInvite() : texts->acceptShownInvitation());
}

void MovaraStartPageViewModel::signOut()
{
    if (m_signingOut || !m_services.logout)
        return;
    setSigningOut(true);
    const auto leave = [this] {
        setSigningOut(false);
        if (m_services.openLanding)
            m_services.openLanding();
    };
    whenDone(this, m_services.logout(), leave, [leave](const std::exception &error) {
        log().warning(std::string("Signing out failed: ") + error.what());
        leave();
    });
}

void MovaraStartPageViewModel::setSigningOut(bool signingOut)
{
    if (signingOut == m_signingOut)
        return;
    m_signingOut = signingOut;
    emit signingOutChanged();
}

} // namespace movara

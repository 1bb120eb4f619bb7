#include "components/pages/home-page/movara-start-page.view-model.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

MovaraStartPageViewModel::MovaraStartPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

void MovaraStartPageViewModel::createOrganization()
{
    if (m_services.openCreateOrganization)
        m_services.openCreateOrganization();
}

void MovaraStartPageViewModel::joinOrganization()
{
    if (m_services.showJoinUnavailable)
        m_services.showJoinUnavailable();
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

#include "components/pages/onboarding/pasted-sign-in-link.view-model.h"

#include "components/pages/onboarding/email-link-sign-in.h"
#include "i18n/translations.generated.h"

namespace movara::onboarding {

PastedSignInLink::PastedSignInLink(OnboardingServices &services, QObject *parent) : QObject(parent), m_services(services) {}

void PastedSignInLink::setLink(const QString &link)
{
    if (link == m_link)
        return;
    m_link = link;
    m_error.clear();
    emit changed();
}

void PastedSignInLink::open()
{
    auto query = signInLinkQuery(m_link);
    if (!query) {
        m_error = m_services.texts.coaching()->signInLink()->notALink();
        emit changed();
        return;
    }
    if (const auto code = passwordResetCode(*query); code && m_openReset) {
        // The link is taken: a later visit of the pane starts empty.
        clear();
        return m_openReset(*code);
    }
    (new EmailLinkSignIn(m_services, std::move(*query), this))->start();
}

void PastedSignInLink::clear()
{
    m_link.clear();
    m_error.clear();
    emit changed();
}

} // namespace movara::onboarding

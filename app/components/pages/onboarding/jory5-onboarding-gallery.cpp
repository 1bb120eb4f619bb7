#include "components/pages/onboarding/jory5-onboarding-gallery.h"

#include "utils/app-themes.h"
#include "utils/movara-app-content.h"

namespace movara::onboarding {

Jory5OnboardingGalleryState::Jory5OnboardingGalleryState(QObject *parent) : QObject(parent)
{
    const PartnerOnboardingContent partner = getPartnerOnboardingContent(MovaraAppId::HOLMGARD);
    m_page = new Jory5OnboardingViewModel(
        {.homePageBanner = QString::fromStdString(themes::themeForEdition(MovaraAppId::HOLMGARD).homePageBanner),
         .learnMoreAddress = QString::fromStdString(partner.learnMoreAddress),
         .exerciseImage = QString::fromStdString(partner.exerciseImage)},
        this);
}

} // namespace movara::onboarding

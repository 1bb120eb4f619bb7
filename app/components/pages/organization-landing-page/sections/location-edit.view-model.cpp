#include "components/pages/organization-landing-page/sections/location-edit.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::landing {

LandingLocationEditPageViewModel::LandingLocationEditPageViewModel(LandingEditorServices services,
                                                                   LandingOrganizationServices organization,
                                                                   AddressSearchServices search, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_organization(organization),
      m_location(new LocationChoice(std::move(organization), std::move(search), "Error searching address: ", this))
{
}

void LandingLocationEditPageViewModel::save()
{
    whenDone(
        this, failedOnThrow([this] { return m_organization.saveOrganization(); }),
        [this] { m_services.showSuccess(Texts::instance().organization()->landingEditor()->location()->saved()); },
        [this](const std::exception &) { m_services.showError(Texts::instance().organization()->landingEditor()->frame()->saveFailed()); });
}

} // namespace movara::landing

#include "components/pages/organization-landing-page/location-choice.h"

#include "models/organization.model.h"

namespace movara::landing {

LocationChoice::LocationChoice(LandingOrganizationServices organization, AddressSearchServices search,
                               std::optional<std::string> failureLogPrefix, QObject *parent)
    : QObject(parent), m_organization(std::move(organization)),
      m_search(new AddressSearch(std::move(search),
                                 AddressSearchOptions{.debounce = std::chrono::milliseconds(500),
                                                      .trimBeforeCounting = true,
                                                      .typeIcons = false,
                                                      .failureLogPrefix = std::move(failureLogPrefix)},
                                 this)),
      m_viewport(new MapViewport(this))
{
    if (const std::optional<Organization> held = m_organization.organization(); held && held->latitude && held->longitude)
        m_viewport->moveTo(*held->latitude, *held->longitude, kPreviewZoom);
}

QString LocationChoice::address() const
{
    const std::optional<Organization> held = m_organization.organization();
    return held ? QString::fromStdString(held->address.value_or("")) : QString();
}

bool LocationChoice::hasPlace() const
{
    const std::optional<Organization> held = m_organization.organization();
    return held && held->latitude && held->longitude;
}

QVariantList LocationChoice::markers() const
{
    const std::optional<Organization> held = m_organization.organization();
    if (!held || !held->latitude || !held->longitude)
        return {};
    return {QVariantMap{{QStringLiteral("key"), QStringLiteral("organization")},
                        {QStringLiteral("latitude"), *held->latitude},
                        {QStringLiteral("longitude"), *held->longitude},
                        {QStringLiteral("own"), true},
                        {QStringLiteral("selected"), true}}};
}

void LocationChoice::selectAddress(int row)
{
    const std::optional<AddressSearchResult> hit = m_search->hit(row);
    if (!hit)
        return;
    m_organization.changeOrganization([&hit](Organization &record) {
        record.address = hit->displayName;
        record.latitude = hit->latitude;
        record.longitude = hit->longitude;
    });
    m_search->clear();
    m_viewport->moveTo(hit->latitude, hit->longitude, kPreviewZoom);
    emit changed();
}

void LocationChoice::removeLocation()
{
    m_organization.changeOrganization([](Organization &record) {
        record.address.reset();
        record.latitude.reset();
        record.longitude.reset();
    });
    emit changed();
}

} // namespace movara::landing

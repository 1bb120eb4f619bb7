#pragma once

#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/shared/maps/address-search.view-model.h"
#include "components/shared/maps/map-viewport.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::landing {

/// The organisation's place on the map as the landing editors set it: the address search, the current
/// address and the map preview centred on it. A chosen hit writes the address and both coordinates into the
/// held organisation and nothing else; the place is stored with the organisation's next save.
class LocationChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor.")
    Q_PROPERTY(movara::AddressSearch *search READ search CONSTANT)
    Q_PROPERTY(movara::MapViewport *viewport READ viewport CONSTANT)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    /// Both coordinates are present: the preview shows.
    Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY changed)
    /// The organisation's marker for the preview, none without a place.
    Q_PROPERTY(QVariantList markers READ markers NOTIFY changed)
public:
    static constexpr double kPreviewZoom = 15;

    /// failureLogPrefix: written before a failed search's error in the debug log; none logs nothing.
    LocationChoice(LandingOrganizationServices organization, AddressSearchServices search,
                   std::optional<std::string> failureLogPrefix, QObject *parent = nullptr);

    AddressSearch *search() const { return m_search; }
    MapViewport *viewport() const { return m_viewport; }
    QString address() const;
    bool hasPlace() const;
    QVariantList markers() const;

    /// Takes the hit of the row: the organisation's place, an empty search, the preview moved to it.
    Q_INVOKABLE void selectAddress(int row);
    /// Clears the organisation's place; its save then deletes the stored one.
    Q_INVOKABLE void removeLocation();

signals:
    void changed();

private:
    LandingOrganizationServices m_organization;
    AddressSearch *m_search;
    MapViewport *m_viewport;
};

} // namespace movara::landing

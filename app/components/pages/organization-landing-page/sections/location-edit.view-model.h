#pragma once

#include "components/pages/organization-landing-page/location-choice.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara::landing {

/// The stand-alone location editor: the place group alone; Save stores the whole held organisation and the
/// page stays open. There is nothing to validate: a removed or never set place saves too.
class LandingLocationEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LocationChoice *location READ location CONSTANT)
public:
    LandingLocationEditPageViewModel(LandingEditorServices services, LandingOrganizationServices organization,
                                     AddressSearchServices search, QObject *parent = nullptr);

    LocationChoice *location() const { return m_location; }
    Q_INVOKABLE void save();

private:
    LandingEditorServices m_services;
    LandingOrganizationServices m_organization;
    LocationChoice *m_location;
};

} // namespace movara::landing

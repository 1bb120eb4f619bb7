#pragma once

#include "components/shared/maps/address-search.view-model.h"
#include "components/shared/maps/map-viewport.h"

#include <QFuture>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {
class Organization;
}

namespace movara::organization {

struct DummyOrganization;

/// The coach's organisation on the public map of coaches: the map with the own marker and the fixed samples,
/// the search bar over it, and the settings (the public switch, the address chosen in a dialog, the offering)
/// written into the held organisation and saved. Nothing else is loaded.
class CoachingMapPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::MapViewport *viewport READ viewport CONSTANT)
    Q_PROPERTY(movara::AddressSearch *searchBar READ searchBar CONSTANT)
    /// The address dialog's search, new each time the dialog opens; none while it is closed.
    Q_PROPERTY(movara::AddressSearch *dialogSearch READ dialogSearch NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogStatus READ dialogStatus NOTIFY dialogChanged)
    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY resultsShownChanged)
    /// A tap on the search field would bring the hidden hits back.
    Q_PROPERTY(bool canShowResults READ canShowResults NOTIFY resultsShownChanged)
    /// The camera is away from the own location at the initial zoom, where "centre" takes it.
    Q_PROPERTY(bool canCentre READ canCentre NOTIFY canCentreChanged)
    Q_PROPERTY(QVariantList markers READ markers NOTIFY mapChanged)
    Q_PROPERTY(bool hasLocation READ hasLocation NOTIFY mapChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY mapChanged)
    Q_PROPERTY(bool selectedIsOwn READ selectedIsOwn NOTIFY mapChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY mapChanged)
    Q_PROPERTY(QString selectedDescription READ selectedDescription NOTIFY mapChanged)
    Q_PROPERTY(QString selectedAddress READ selectedAddress NOTIFY mapChanged)
    Q_PROPERTY(bool publicOnMap READ publicOnMap NOTIFY formChanged)
    Q_PROPERTY(QString addressText READ addressText NOTIFY formChanged)
    Q_PROPERTY(QString offeringText READ offeringText NOTIFY formChanged)
    Q_PROPERTY(QString latitudeText READ latitudeText NOTIFY formChanged)
    Q_PROPERTY(QString longitudeText READ longitudeText NOTIFY formChanged)
    /// Both coordinate texts hold something: "Preview Location on Map" shows.
    Q_PROPERTY(bool canPreview READ canPreview NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    static constexpr double kFallbackLatitude = 52.52;
    static constexpr double kFallbackLongitude = 13.405;
    static constexpr double kInitialZoom = 12;
    static constexpr double kFocusZoom = 15;
    static constexpr double kHitZoom = 16;

    struct Services {
        /// The organisation the organisation state holds; none while none is selected.
        std::function<std::optional<Organization>()> organization;
        /// Merges the organisation into the stored one and makes it the held one.
        std::function<QFuture<void>(const Organization &organization)> saveOrganization;
        AddressSearchServices search;
        std::function<void(const QString &message)> showSuccess;
        /// The error dialog with the title.
        std::function<void(const QString &title)> showError;
    };

    explicit CoachingMapPageViewModel(Services services, QObject *parent = nullptr);

    MapViewport *viewport() const { return m_viewport; }
    AddressSearch *searchBar() const { return m_searchBar; }
    AddressSearch *dialogSearch() const { return m_dialogSearch; }
    QString dialogStatus() const;
    bool resultsShown() const { return m_resultsShown; }
    bool canShowResults() const { return !m_resultsShown && m_searchBar->hitCount() > 0; }
    bool canCentre() const;
    QVariantList markers() const;
    bool hasLocation() const;
    /// {latitude, longitude} of the own marker: the form's coordinates, else the stored ones, else the fallback.
    QPointF organizationLocation() const;
    bool hasSelection() const { return m_selectedId.has_value(); }
    bool selectedIsOwn() const;
    QString selectedName() const;
    QString selectedDescription() const;
    QString selectedAddress() const;
    bool publicOnMap() const { return m_publicOnMap; }
    QString addressText() const { return m_address; }
    QString offeringText() const { return m_offering; }
    QString latitudeText() const { return m_latitude; }
    QString longitudeText() const { return m_longitude; }
    bool canPreview() const { return !m_latitude.isEmpty() && !m_longitude.isEmpty(); }
    bool saving() const { return m_saving; }

    /// A marker was tapped: the sample's id or the own marker's key; the camera goes to it.
    Q_INVOKABLE void selectMarker(const QString &key);
    /// Selects by id (a sample's, the own organisation's or any other), without moving the camera.
    Q_INVOKABLE void selectOrganization(const QString &id);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    /// The camera to the own location at the initial zoom.
    Q_INVOKABLE void centre();

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void chooseSearchHit(int row);
    Q_INVOKABLE void clearSearch();
    /// The field was tapped: the list shows again when there are hits.
    Q_INVOKABLE void showResults();
    /// The field gained or lost the focus; the list hides a moment after it is lost, unless it came back.
    Q_INVOKABLE void setSearchFocused(bool focused);

    Q_INVOKABLE void openAddressDialog();
    Q_INVOKABLE void chooseDialogHit(int row);
    Q_INVOKABLE void closeAddressDialog();

    Q_INVOKABLE void setPublicOnMap(bool value);
    Q_INVOKABLE void setOffering(const QString &text);
    Q_INVOKABLE void previewLocation();
    Q_INVOKABLE void save();

    /// The held organisation changed: the map, the markers and the card follow it, the form does not.
    Q_INVOKABLE void refresh();

signals:
    void dialogChanged();
    void resultsShownChanged();
    void canCentreChanged();
    void mapChanged();
    void formChanged();
    void savingChanged();
    /// A hit was chosen in the dialog, which then closes.
    void addressDialogDone();

private:
    std::optional<QPointF> formPoint() const;
    std::optional<QString> ownId() const;
    const DummyOrganization &selectedSample() const;
    void setResultsShown(bool shown);
    void setSaving(bool saving);

    Services m_services;
    MapViewport *m_viewport;
    AddressSearch *m_searchBar;
    AddressSearch *m_dialogSearch = nullptr;
    bool m_resultsShown = false;
    bool m_searchFocused = false;
    std::optional<QString> m_selectedId;
    bool m_publicOnMap = false;
    QString m_address, m_offering, m_latitude, m_longitude;
    bool m_saving = false;
};

/// A coordinate as the form keeps it after a hit: exactly six decimals.
QString coordinateText(double value);

} // namespace movara::organization

#include "components/pages/organization/coaching-map-page.view-model.h"

#include "components/pages/organization/organization-rules.h"

#include "components/pages/organization/dummy-organizations.h"
#include "i18n/translations.generated.h"
#include "models/organization.model.h"
#include "utils/when-done.h"

#include <QLocale>
#include <QPointer>

#include <cmath>

namespace movara::organization {

namespace {

auto *mapTexts()
{
    return Texts::instance().organization()->map();
}

QString shortestText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', QLocale::FloatingPointShortest) : QString();
}

AddressSearchOptions mapSearchOptions()
{
    return AddressSearchOptions{.debounce = std::chrono::milliseconds(300),
                                .trimBeforeCounting = false,
                                .typeIcons = true,
                                .failureLogPrefix = "Search error: "};
}

} // namespace

QString coordinateText(double value)
{
    return QString::number(value, 'f', 6);
}

CoachingMapPageViewModel::CoachingMapPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_viewport(new MapViewport(this)),
      m_searchBar(new AddressSearch(m_services.search, mapSearchOptions(), this))
{
    if (const std::optional<Organization> held = m_services.organization()) {
        m_latitude = shortestText(held->latitude);
        m_longitude = shortestText(held->longitude);
        m_address = QString::fromStdString(held->address.value_or(""));
        m_offering = QString::fromStdString(held->publicDescription.value_or(""));
        m_publicOnMap = held->isPublicOnMap.value_or(false);
    }
    const QPointF start = organizationLocation();
    m_viewport->moveTo(start.x(), start.y(), kInitialZoom);
    connect(m_searchBar, &AddressSearch::hitsChanged, this, [this] {
        setResultsShown(m_searchBar->hitCount() > 0);
        emit resultsShownChanged();
    });
    connect(this, &CoachingMapPageViewModel::formChanged, this, &CoachingMapPageViewModel::mapChanged);
    connect(m_viewport, &MapViewport::moved, this, &CoachingMapPageViewModel::canCentreChanged);
    connect(this, &CoachingMapPageViewModel::mapChanged, this, &CoachingMapPageViewModel::canCentreChanged);
}

bool CoachingMapPageViewModel::canCentre() const
{
    const QPointF point = organizationLocation();
    constexpr double kSame = 1e-9;
    return std::abs(m_viewport->latitude() - point.x()) > kSame || std::abs(m_viewport->longitude() - point.y()) > kSame
        || std::abs(m_viewport->zoom() - kInitialZoom) > kSame;
}

std::optional<QPointF> CoachingMapPageViewModel::formPoint() const
{
    const std::optional<double> latitude = typedDecimal(m_latitude);
    const std::optional<double> longitude = typedDecimal(m_longitude);
    if (latitude && longitude)
        return QPointF(*latitude, *longitude);
    return std::nullopt;
}

std::optional<QString> CoachingMapPageViewModel::ownId() const
{
    const std::optional<Organization> held = m_services.organization();
    if (!held || !held->id)
        return std::nullopt;
    return QString::fromStdString(*held->id);
}

bool CoachingMapPageViewModel::hasLocation() const
{
    if (formPoint())
        return true;
    const std::optional<Organization> held = m_services.organization();
    return held && held->latitude && held->longitude;
}

QPointF CoachingMapPageViewModel::organizationLocation() const
{
    if (const std::optional<QPointF> point = formPoint())
        return *point;
    const std::optional<Organization> held = m_services.organization();
    if (held && held->latitude && held->longitude)
        return QPointF(*held->latitude, *held->longitude);
    return QPointF(kFallbackLatitude, kFallbackLongitude);
}

QVariantList CoachingMapPageViewModel::markers() const
{
    QVariantList markers;
    const QString selected = m_selectedId.value_or(QString());
    for (const DummyOrganization &sample : dummyOrganizations()) {
        const QString id = QString::fromStdString(sample.id);
        markers.append(QVariantMap{{QStringLiteral("key"), id},
                                   {QStringLiteral("latitude"), sample.latitude},
                                   {QStringLiteral("longitude"), sample.longitude},
                                   {QStringLiteral("own"), false},
                                   {QStringLiteral("selected"), m_selectedId && id == selected}});
    }
    // Last, so that it is drawn above the samples.
    if (hasLocation()) {
        const QPointF own = organizationLocation();
        const std::optional<QString> id = ownId();
        markers.append(QVariantMap{{QStringLiteral("key"), id.value_or(QStringLiteral("own"))},
                                   {QStringLiteral("latitude"), own.x()},
                                   {QStringLiteral("longitude"), own.y()},
                                   {QStringLiteral("own"), true},
                                   {QStringLiteral("selected"), m_selectedId && id && *id == selected}});
    }
    return markers;
}

bool CoachingMapPageViewModel::selectedIsOwn() const
{
    const std::optional<QString> id = ownId();
    return m_selectedId && id && *m_selectedId == *id;
}

const DummyOrganization &CoachingMapPageViewModel::selectedSample() const
{
    const std::vector<DummyOrganization> &samples = dummyOrganizations();
    for (const DummyOrganization &sample : samples)
        if (m_selectedId && QString::fromStdString(sample.id) == *m_selectedId)
            return sample;
    return samples.front();
}

QString CoachingMapPageViewModel::selectedName() const
{
    if (!selectedIsOwn())
        return QString::fromStdString(selectedSample().name);
    const std::optional<Organization> held = m_services.organization();
    return held && held->name ? QString::fromStdString(*held->name) : mapTexts()->yourOrganization();
}

QString CoachingMapPageViewModel::selectedDescription() const
{
    if (!selectedIsOwn())
        return QString::fromStdString(selectedSample().offering);
    // The card shows what is stored, not the unsaved form.
    const std::optional<Organization> held = m_services.organization();
    return held ? QString::fromStdString(held->publicDescription.value_or("")) : QString();
}

QString CoachingMapPageViewModel::selectedAddress() const
{
    if (!selectedIsOwn())
        return {};
    const std::optional<Organization> held = m_services.organization();
    return held ? QString::fromStdString(held->address.value_or("")) : QString();
}

QString CoachingMapPageViewModel::dialogStatus() const
{
    if (!m_dialogSearch || m_dialogSearch->hitCount() > 0)
        return {};
    if (m_dialogSearch->text().isEmpty())
        return mapTexts()->typeMore();
    if (m_dialogSearch->text().size() >= 3 && !m_dialogSearch->searching())
        return mapTexts()->noResults();
    return {};
}

void CoachingMapPageViewModel::selectMarker(const QString &key)
{
    const std::optional<QString> own = ownId();
    if ((own && key == *own) || (!own && key == QLatin1String("own"))) {
        if (own)
            selectOrganization(*own);
        const QPointF point = organizationLocation();
        m_viewport->moveTo(point.x(), point.y(), kFocusZoom);
        return;
    }
    for (const DummyOrganization &sample : dummyOrganizations()) {
        if (QString::fromStdString(sample.id) == key) {
            selectOrganization(key);
            m_viewport->moveTo(sample.latitude, sample.longitude, kFocusZoom);
            return;
        }
    }
}

void CoachingMapPageViewModel::selectOrganization(const QString &id)
{
    m_selectedId = id;
    emit mapChanged();
}

void CoachingMapPageViewModel::clearSelection()
{
    if (!m_selectedId)
        return;
    m_selectedId.reset();
    emit mapChanged();
}

void CoachingMapPageViewModel::zoomIn()
{
    m_viewport->zoomBy(1);
}

void CoachingMapPageViewModel::zoomOut()
{
    m_viewport->zoomBy(-1);
}

void CoachingMapPageViewModel::centre()
{
    const QPointF point = organizationLocation();
    m_viewport->moveTo(point.x(), point.y(), kInitialZoom);
}

void CoachingMapPageViewModel::setSearchText(const QString &text)
{
    m_searchBar->setText(text);
}

void CoachingMapPageViewModel::chooseSearchHit(int row)
{
    const std::optional<AddressSearchResult> hit = m_searchBar->hit(row);
    if (!hit)
        return;
    setResultsShown(false);
    m_searchBar->putText(QString::fromStdString(hit->displayName));
    m_searchFocused = false;
    m_viewport->moveTo(hit->latitude, hit->longitude, kHitZoom);
}

void CoachingMapPageViewModel::clearSearch()
{
    m_searchBar->clear();
    setResultsShown(false);
}

void CoachingMapPageViewModel::showResults()
{
    setResultsShown(m_searchBar->hitCount() > 0);
}

void CoachingMapPageViewModel::setSearchFocused(bool focused)
{
    m_searchFocused = focused;
    if (focused)
        return;
    QPointer<CoachingMapPageViewModel> self(this);
    m_services.search.singleShot(std::chrono::milliseconds(200), [self] {
        if (self && !self->m_searchFocused)
            self->setResultsShown(false);
    });
}

void CoachingMapPageViewModel::openAddressDialog()
{
    if (m_dialogSearch)
        m_dialogSearch->deleteLater();
    m_dialogSearch = new AddressSearch(m_services.search, mapSearchOptions(), this);
    // The status line follows the dialog's own search.
    connect(m_dialogSearch, &AddressSearch::textChanged, this, &CoachingMapPageViewModel::dialogChanged);
    connect(m_dialogSearch, &AddressSearch::searchingChanged, this, &CoachingMapPageViewModel::dialogChanged);
    connect(m_dialogSearch, &AddressSearch::hitsChanged, this, &CoachingMapPageViewModel::dialogChanged);
    emit dialogChanged();
}

void CoachingMapPageViewModel::chooseDialogHit(int row)
{
    if (!m_dialogSearch)
        return;
    const std::optional<AddressSearchResult> hit = m_dialogSearch->hit(row);
    if (!hit)
        return;
    m_address = QString::fromStdString(hit->displayName);
    m_latitude = coordinateText(hit->latitude);
    m_longitude = coordinateText(hit->longitude);
    emit formChanged();
    m_viewport->moveTo(hit->latitude, hit->longitude, kHitZoom);
    emit addressDialogDone();
}

void CoachingMapPageViewModel::closeAddressDialog()
{
    // An answer still on its way has nowhere to go: the search goes with the dialog.
    if (m_dialogSearch)
        m_dialogSearch->deleteLater();
    m_dialogSearch = nullptr;
    emit dialogChanged();
}

void CoachingMapPageViewModel::setPublicOnMap(bool value)
{
    if (m_publicOnMap == value)
        return;
    m_publicOnMap = value;
    emit formChanged();
}

void CoachingMapPageViewModel::setOffering(const QString &text)
{
    if (m_offering == text)
        return;
    m_offering = text;
    emit formChanged();
}

void CoachingMapPageViewModel::previewLocation()
{
    if (const std::optional<QPointF> point = formPoint())
        m_viewport->moveTo(point->x(), point->y(), kFocusZoom);
}

void CoachingMapPageViewModel::save()
{
    if (m_saving)
        return;
    setSaving(true);
    std::optional<Organization> held = m_services.organization();
    if (!held) {
        setSaving(false);
        return;
    }
    held->latitude = typedDecimal(m_latitude);
    held->longitude = typedDecimal(m_longitude);
    held->address = m_address.isEmpty() ? std::nullopt : std::optional(m_address.toStdString());
    // The save merges and keeps absent fields, so a cleared offering is sent as an empty text to clear it.
    held->publicDescription = m_offering.toStdString();
    held->isPublicOnMap = m_publicOnMap;
    whenDone(
        this, failedOnThrow([this, &held] { return m_services.saveOrganization(*held); }),
        [this] {
            setSaving(false);
            m_services.showSuccess(mapTexts()->saved());
        },
        [this](const std::exception &) {
            // The form keeps what was typed, so that Save can be pressed again.
            setSaving(false);
            m_services.showError(mapTexts()->saveFailed());
        });
}

void CoachingMapPageViewModel::refresh()
{
    emit mapChanged();
}

void CoachingMapPageViewModel::setResultsShown(bool shown)
{
    if (m_resultsShown == shown)
        return;
    m_resultsShown = shown;
    emit resultsShownChanged();
}

void CoachingMapPageViewModel::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

} // namespace movara::organization

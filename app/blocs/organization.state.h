#pragma once

#include "models/organization-landing-page/organization-landing-page.model.h"
#include "models/organization.model.h"
#include "models/services/current-organization.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

class IPreferences;

/// The selected organisation: its id, record and landing page, and the one place from which every
/// organisation-scoped back-end read and write takes it. Its static instance is installed by the
/// composition root; a reset installs a fresh one, so readers always ask the current instance rather than
/// keep one.
class OrganizationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The selected organisation is process-wide; views receive it from the root.")
    Q_PROPERTY(QString organizationId READ organizationIdText NOTIFY organizationIdChanged)
    Q_PROPERTY(bool hasOrganization READ hasOrganization NOTIFY organizationChanged)
    Q_PROPERTY(QString name READ nameText NOTIFY organizationChanged)
    Q_PROPERTY(QString logoUrl READ logoUrlText NOTIFY organizationChanged)
public:
    using Instance = StaticInstance<OrganizationState>;

    /// The device preferences remember the last selected organisation; without them nothing is stored.
    explicit OrganizationState(IPreferences *preferences = nullptr, QObject *parent = nullptr);

    /// The installed instance; throws std::logic_error when none is installed.
    static OrganizationState &instance();
    /// Resets the app configuration, then replaces the installed instance with a fresh one on the same
    /// preferences: nothing selected, nothing loaded.
    static void reset();

    /// The selected organisation's id; set as soon as a selection starts, before its record has loaded.
    const std::optional<std::string> &organizationId() const { return m_organizationId; }
    void setOrganizationId(std::optional<std::string> id);
    QString organizationIdText() const;

    /// The loaded record; none until it has loaded, and none when it does not exist.
    const std::optional<Organization> &organization() const { return m_organization; }
    bool hasOrganization() const { return m_organization.has_value(); }
    QString nameText() const;
    QString logoUrlText() const;
    bool isFetching() const { return m_isFetching; }

    /// The landing page as last loaded; editors change it in place and then save it.
    std::optional<OrganizationLandingPage> &landingPage() { return m_landingPage; }

    /// Selects the organisation and loads it, unless it is the one held or a load is under way; then the
    /// record held is the result. A loaded record's theme becomes the app's, and its id is remembered on
    /// the device. A failed load keeps the id without a record and fails.
    QFuture<std::optional<Organization>> setOrgId(const std::string &id);
    /// Stores the id in the device preferences under "orgId".
    QFuture<void> setRecentOrdId(const std::string &id);
    /// Selects a record the caller already has; nothing is fetched or stored.
    void setOrgLocal(const Organization &organization);
    /// Drops the selection and the held record; the App's theme goes back to the edition's. Nothing is stored.
    void clearSelection();
    /// A step of what follows a change of the selected organisation (the schedule statuses listened to for it,
    /// the organisation's message threads), named by the holder it reaches; naming a step again replaces it,
    /// the order of the first naming stays. The composition root adds them: those holders sit beside this one.
    void setOrganizationDataStep(const std::string &name, std::function<void()> step);
    /// Runs the steps in order inside one guarded block: a failure is logged as "Error fetching organization
    /// data", ends the block and reaches no caller. Runs on every change of the selected id, a local selection
    /// and a clearing too, since those change the organisation that every scoped read takes as a load does.
    void fetchOrganizationData();
    /// Announces the held record again, after it was changed in place.
    void notify();
    /// Saves the given organisation and selects it, or else the held one; nothing without either.
    QFuture<void> saveOrganization(const std::optional<Organization> &organization = std::nullopt);

    /// Loads the selected organisation's landing page; none without a selection or when the load fails.
    QFuture<std::optional<OrganizationLandingPage>> fetchLandingPage();
    /// Saves the held landing page; fails with "Organization ID is not set" without a selection.
    QFuture<void> saveLandingPage();

    /// The organisation scope as the data layer reads it: the installed instance's selection, and none
    /// while no instance is installed.
    static const ICurrentOrganization &scope();

signals:
    void organizationIdChanged();
    void organizationChanged();
    void landingPageChanged();

private:
    void select(const Organization &organization);

    IPreferences *m_preferences;
    std::optional<std::string> m_organizationId;
    std::optional<Organization> m_organization;
    std::optional<OrganizationLandingPage> m_landingPage;
    bool m_isFetching = false;
    std::vector<std::pair<std::string, std::function<void()>>> m_dataSteps;
};

} // namespace movara

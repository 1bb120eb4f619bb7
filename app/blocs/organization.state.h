#pragma once

#include "models/json.h"
#include "models/services/current-organization.h"
#include "utils/static-instance.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace movara {

/// The selected organisation: the one place from which every organisation-scoped back-end read and write
/// takes it. Its static instance is installed by the composition root; a reset installs a fresh one, so
/// readers always ask the current instance rather than keep one.
class OrganizationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The selected organisation is process-wide; views receive it from the root.")
    Q_PROPERTY(QString organizationId READ organizationIdText NOTIFY organizationIdChanged)
    Q_PROPERTY(bool hasOrganization READ hasOrganization NOTIFY organizationChanged)
public:
    using Instance = StaticInstance<OrganizationState>;

    explicit OrganizationState(QObject *parent = nullptr);

    /// The installed instance; throws std::logic_error when none is installed.
    static OrganizationState &instance();
    /// Replaces the installed instance with a fresh one: nothing selected, nothing loaded.
    static void reset();

    /// The selected organisation's id; set as soon as a selection starts, before its record has loaded.
    const std::optional<std::string> &organizationId() const { return m_organizationId; }
    void setOrganizationId(std::optional<std::string> id);
    /// The id as views show it; empty while none is selected.
    QString organizationIdText() const;

    /// The loaded organisation document; none until it has loaded, and none when it does not exist.
    const std::optional<Json> &organization() const { return m_organization; }
    void setOrganization(std::optional<Json> organization);
    bool hasOrganization() const { return m_organization.has_value(); }

    /// The organisation scope as the data layer reads it: the installed instance's selection, and none
    /// while no instance is installed.
    static const ICurrentOrganization &scope();

signals:
    void organizationIdChanged();
    void organizationChanged();

private:
    std::optional<std::string> m_organizationId;
    std::optional<Json> m_organization;
};

} // namespace movara

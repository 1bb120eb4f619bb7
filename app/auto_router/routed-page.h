#pragma once

#include "auto_router/route-data.h"
#include "auto_router/stack-router.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {

class StackRouter;
struct RouteEntry;

/// One page of a navigator's stack: the route it shows, the view built for it and, for an entry with
/// child routes, the navigator nested in it.
class RoutedPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their navigator.")
    Q_PROPERTY(QString routeName READ routeName CONSTANT)
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(bool fullscreenDialog READ fullscreenDialog CONSTANT)
    Q_PROPERTY(movara::StackRouter *childRouter READ childRouter CONSTANT)
    /// The navigator whose stack holds this page.
    Q_PROPERTY(movara::StackRouter *navigator READ navigator CONSTANT)
    /// Another page of the same navigator stands above this one: the user cannot see it until that closes.
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)
public:
    /// Builds the page's view at once; a route that cannot make its page gets the failure page instead.
    RoutedPage(StackRouter &navigator, const RouteEntry &entry, RouteData data);
    ~RoutedPage() override;

    const RouteEntry &entry() const { return m_entry; }
    const RouteData &data() const { return m_data; }
    const PageRouteInfo &route() const { return m_data.route; }

    QString routeName() const { return QString::fromStdString(m_data.route.routeName); }
    QString path() const { return QString::fromStdString(m_data.matchedPath); }
    QUrl url() const { return m_url; }
    QVariantMap properties() const { return m_properties; }
    bool fullscreenDialog() const;
    /// Asks the page's view models that guard their leaving; true when one keeps the page for now.
    bool interceptsLeave() const;
    /// The navigator of the entry's child routes; null for an entry without any.
    StackRouter *childRouter() const { return m_childRouter; }
    StackRouter *navigator() const;
    bool covered() const { return m_covered; }
    /// Why the page could not be built; empty when it was.
    const std::string &failure() const { return m_failure; }

signals:
    void coveredChanged();

private:
    void followStack();

    const RouteEntry &m_entry;
    RouteData m_data;
    QUrl m_url;
    QVariantMap m_properties;
    StackRouter *m_childRouter = nullptr;
    std::string m_failure;
    bool m_covered = false;
};

} // namespace movara

#pragma once

#include "auto_router/route-table.h"
#include "auto_router/stack-router.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class PageCatalog;
class StackRouter;
struct RouteMatch;
struct RouteLocation;

/// The router of the whole App: its route table, the pages' descriptors and the root navigator. Every
/// page change of any navigator is reported to the screen observers.
class RootRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router is made once by the App's root.")
    Q_PROPERTY(movara::StackRouter *navigator READ navigator CONSTANT)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
public:
    /// The name reported for a page opened without a route.
    static constexpr const char *kUnknownRouteName = "Unknown Route Name";
    using ScreenObserver = std::function<void(const std::string &screenName)>;

    /// Validates the table; a broken one throws RouteConfigError.
    /// The catalog is read at every navigation and pages are added to it later, so the router refers to it:
    /// one that dies first (a temporary) is refused at compile time.
    RootRouter(RouteTable routes, const PageCatalog &catalog, QObject *parent = nullptr);
    RootRouter(RouteTable routes, PageCatalog &&catalog, QObject *parent = nullptr) = delete;
    ~RootRouter() override;

    const RouteTable &routes() const { return m_routes; }
    const PageCatalog &catalog() const { return m_catalog; }
    StackRouter *navigator() const { return m_navigator; }
    /// The last location navigated to, after redirects.
    QString location() const { return QString::fromStdString(m_location); }
    /// Where the way back from the root navigator's only page leads; none leads nowhere.
    const std::string &homeLocation() const { return m_homeLocation; }
    void setHomeLocation(std::string location) { m_homeLocation = std::move(location); }

    /// Opens a location: the stack becomes the pages it matches, unless a guard of one of them sends the
    /// navigation elsewhere. A location that matches nothing is ignored (false).
    Q_INVOKABLE bool navigate(const QString &location);
    bool navigate(const std::string &location);
    /// Opens the first of the program's arguments that is a link of the App's (launchLocation), as a
    /// desktop launcher passes a clicked link; false when none is.
    bool openLaunchLink(const QStringList &arguments);
    /// Opens a link of the App's that the desktop handed the running App; false when it names no location.
    bool openLink(const QString &link);

    /// Where the guards of an entry send a navigation into it; nothing to go on.
    std::optional<std::string> guardRedirect(const RouteEntry &entry, const struct RouteData &entering) const;
    /// Follows a guard's redirect, refusing a chain of them that never settles.
    bool redirect(const std::string &location);

    void addScreenObserver(ScreenObserver observer) { m_observers.push_back(std::move(observer)); }
    void reportScreen(const std::string &routeName) const;

signals:
    void locationChanged();

private:
    std::optional<std::string> guardRedirect(const std::vector<RouteMatch> &matches, const RouteLocation &location) const;

    RouteTable m_routes;
    const PageCatalog &m_catalog;
    StackRouter *m_navigator = nullptr;
    std::string m_location;
    std::string m_homeLocation;
    std::vector<ScreenObserver> m_observers;
    int m_redirects = 0;
};

} // namespace movara

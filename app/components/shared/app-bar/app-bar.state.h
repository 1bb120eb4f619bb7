#pragma once

#include "models/app-theme.model.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

class QJSEngine;
class QQmlEngine;

namespace movara {

class Theme;

/// The image address of a theme path: a packaged asset ("assets/...") from the App's resources, anything
/// else as a web address.
QUrl brandingImageUrl(const std::string &path);
/// The logo a branding view shows, or none when the theme has no logo: the dark one (falling back to the
/// light one) on dark surfaces or when forced, else the light one.
std::optional<std::string> brandingLogo(const AppTheme &theme, bool dark, bool forceDark);

/// What the shared top bar and the large tab bar read and do: the active theme's branding, the name of the
/// organisation, the main tabs and the account's role. One instance per process; the composition root
/// installs the App's and keeps its services current.
class AppBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY brandingChanged)
    Q_PROPERTY(QUrl appBarLogo READ appBarLogo NOTIFY brandingChanged)
    Q_PROPERTY(bool appBarLogoIsLocal READ appBarLogoIsLocal NOTIFY brandingChanged)
    Q_PROPERTY(QUrl icon READ icon NOTIFY brandingChanged)
    Q_PROPERTY(bool iconIsLocal READ iconIsLocal NOTIFY brandingChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY brandingChanged)
    /// The organisation's name, or the theme's name without one.
    Q_PROPERTY(QString appBarName READ appBarName NOTIFY brandingChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabsChanged)
    Q_PROPERTY(int activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(bool isCoach READ isCoach NOTIFY accountChanged)
    Q_PROPERTY(bool showAllMessages READ showAllMessages NOTIFY accountChanged)
    /// The conversations are the page on top, where their button has nowhere else to lead.
    Q_PROPERTY(bool allMessagesShown READ allMessagesShown NOTIFY pagesChanged)
public:
    struct Services {
        std::function<std::optional<std::string>()> organizationName;
        std::function<bool()> isCoach;
        std::function<bool()> isCoachingPlatform;
        /// Replaces the current route with the coach workspace.
        std::function<void()> openDashboard;
        std::function<void()> openAllMessages;
        /// Whether the conversations are the page on top.
        std::function<bool()> allMessagesShown;
        /// The titles of the main tabs, in tab order.
        std::function<QStringList()> tabTitles;
    };

    // No default argument: QML 6.4 would construct a default-constructible singleton itself instead of
    // asking create() for the process's instance.
    explicit AppBarState(QObject *parent);

    static AppBarState *create(QQmlEngine *, QJSEngine *engine);
    /// The instance every engine gets; none falls back to the process's default one.
    static void install(AppBarState *state);
    static AppBarState &current();

    /// Follows this theme's changes; none reads the default theme.
    void setTheme(Theme *theme);
    void setServices(Services services);
    /// The organisation, the role or the language changed: read them again.
    void refresh();

    bool hasLogo() const;
    QUrl appBarLogo() const;
    bool appBarLogoIsLocal() const;
    QUrl icon() const;
    bool iconIsLocal() const;
    QString displayName() const;
    QString appBarName() const;
    QStringList tabTitles() const;
    int activeTab() const { return m_activeTab; }
    bool isCoach() const { return m_services.isCoach && m_services.isCoach(); }
    bool showAllMessages() const { return m_services.isCoachingPlatform && m_services.isCoachingPlatform(); }
    bool allMessagesShown() const { return m_services.allMessagesShown && m_services.allMessagesShown(); }

    /// The logo of an AppBranding view.
    Q_INVOKABLE QUrl brandingLogo(bool forceDarkLogo) const;
    Q_INVOKABLE bool isLocalImage(const QUrl &url) const { return url.scheme() == QLatin1String("qrc"); }
    /// The address of an image path: packaged assets from the resources, anything else from the web.
    Q_INVOKABLE static QUrl imageUrl(const QString &path) { return brandingImageUrl(path.toStdString()); }
    /// Whether the top bar is the large tab bar at this window width.
    Q_INVOKABLE static bool usesLargeTabBar(qreal windowWidth);
    /// The branding name's font size for a branding size (none: 30).
    Q_INVOKABLE static qreal brandingNameSize(const QVariant &size);

    /// Marks the tab as the active one (the shell's own changes come here too).
    Q_INVOKABLE void selectTab(int index);
    /// A press on the tab: makes it the active one and asks the shell to show it, also when it is the active
    /// tab with a page opened above it.
    Q_INVOKABLE void activateTab(int index);
    Q_INVOKABLE void openDashboard();
    Q_INVOKABLE void openAllMessages();

signals:
    void brandingChanged();
    void tabsChanged();
    void activeTabChanged();
    void tabActivated(int index);
    void accountChanged();
    /// The page on top changed.
    void pagesChanged();

private:
    const AppTheme &theme() const;
    bool isDark() const;

    QPointer<Theme> m_theme;
    QMetaObject::Connection m_themeConnection;
    Services m_services;
    int m_activeTab = 0;
};

} // namespace movara

#include "app-bar.state.h"

#include "blocs/launch-url.h"
#include "components/shared/layout/breakpoints.h"
#include "components/shared/theme.singleton.h"
#include "utils/app-themes.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

#include <QJSEngine>

namespace movara {

namespace {

QPointer<AppBarState> &appBarInstalled()
{
    static QPointer<AppBarState> installed;
    return installed;
}

QString appBarText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

QUrl brandingImageUrl(const std::string &path)
{
    if (isLocalAsset(path))
        return QUrl(QStringLiteral("qrc:/") + QString::fromStdString(path));
    return QUrl(QString::fromStdString(path));
}

std::optional<std::string> brandingLogo(const AppTheme &theme, bool dark, bool forceDark)
{
    if (!theme.logo)
        return std::nullopt;
    if (dark || forceDark)
        return theme.logoDark ? theme.logoDark : theme.logo;
    return theme.logo;
}

AppBarState::AppBarState(QObject *parent) : QObject(parent)
{
    // A language chosen for the first time answers in the one before until its texts are read: the tabs are
    // titled again when they arrive, not only when the choice is made.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &AppBarState::tabsChanged);
}

AppBarState *AppBarState::create(QQmlEngine *, QJSEngine *)
{
    AppBarState *state = &current();
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

void AppBarState::install(AppBarState *state)
{
    appBarInstalled() = state;
}

AppBarState &AppBarState::current()
{
    if (AppBarState *installed = appBarInstalled())
        return *installed;
    // Views and previews without a composition root: the default theme, no organisation, no account.
    static AppBarState *fallback = new AppBarState(nullptr);
    return *fallback;
}

void AppBarState::setTheme(Theme *theme)
{
    disconnect(m_themeConnection);
    m_theme = theme;
    if (theme)
        m_themeConnection = connect(theme, &Theme::changed, this, &AppBarState::brandingChanged);
    emit brandingChanged();
}

void AppBarState::setServices(Services services)
{
    m_services = std::move(services);
    refresh();
}

void AppBarState::refresh()
{
    emit brandingChanged();
    emit tabsChanged();
    emit accountChanged();
    emit pagesChanged();
}

const AppTheme &AppBarState::theme() const
{
    if (m_theme)
        return m_theme->appTheme();
    static const AppTheme fallback = themes::movara();
    return fallback;
}

bool AppBarState::isDark() const
{
    return m_theme && m_theme->isDark();
}

bool AppBarState::hasLogo() const
{
    return theme().logo.has_value();
}

QUrl AppBarState::appBarLogo() const
{
    const auto logo = movara::brandingLogo(theme(), isDark(), false);
    return logo ? brandingImageUrl(*logo) : QUrl();
}

bool AppBarState::appBarLogoIsLocal() const
{
    return isLocalImage(appBarLogo());
}

QUrl AppBarState::icon() const
{
    return brandingImageUrl(theme().icon);
}

bool AppBarState::iconIsLocal() const
{
    return isLocalAsset(theme().icon);
}

QString AppBarState::displayName() const
{
    return appBarText(theme().displayName);
}

QString AppBarState::appBarName() const
{
    if (m_services.organizationName)
        if (const auto name = m_services.organizationName())
            return appBarText(*name);
    return displayName();
}

QStringList AppBarState::tabTitles() const
{
    if (m_services.tabTitles)
        return m_services.tabTitles();
    auto *navigation = Texts::instance().app()->navigation();
    return {navigation->home(), navigation->progress(), navigation->search(), navigation->profile()};
}

QUrl AppBarState::brandingLogo(bool forceDarkLogo) const
{
    const auto logo = movara::brandingLogo(theme(), isDark(), forceDarkLogo);
    return logo ? brandingImageUrl(*logo) : QUrl();
}

bool AppBarState::usesLargeTabBar(qreal windowWidth)
{
    return !breakpoints::isSmallScreen(windowWidth);
}

qreal AppBarState::brandingNameSize(const QVariant &size)
{
    bool ok = false;
    const qreal value = size.toReal(&ok);
    return size.isValid() && !size.isNull() && ok ? value * 0.4 : 30;
}

void AppBarState::selectTab(int index)
{
    if (index == m_activeTab || index < 0)
        return;
    m_activeTab = index;
    emit activeTabChanged();
}

void AppBarState::activateTab(int index)
{
    if (index < 0)
        return;
    selectTab(index);
    emit tabActivated(index);
}

void AppBarState::openDashboard()
{
    if (m_services.openDashboard)
        m_services.openDashboard();
}

void AppBarState::openAllMessages()
{
    if (m_services.openAllMessages && !allMessagesShown())
        m_services.openAllMessages();
}

} // namespace movara

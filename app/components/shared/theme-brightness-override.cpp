#include "components/shared/theme-brightness-override.h"

#include "components/shared/theme.singleton.h"

#include <QQmlEngine>

namespace movara {

namespace {

constexpr const char *kThemeDarkTwinName = "themeDarkTwin";

} // namespace

ThemeBrightnessOverride::ThemeBrightnessOverride(QQuickItem *parent) : QQuickItem(parent) {}

ThemeBrightnessScope *ThemeBrightnessOverride::qmlAttachedProperties(QObject *object)
{
    return new ThemeBrightnessScope(object);
}

Theme *ThemeBrightnessOverride::darkTwin(Theme &theme)
{
    if (auto *twin = theme.findChild<Theme *>(QLatin1String(kThemeDarkTwinName), Qt::FindDirectChildrenOnly))
        return twin;
    auto *twin = new Theme(theme.appTheme(), &theme);
    twin->setObjectName(QLatin1String(kThemeDarkTwinName));
    twin->setDark(true);
    QObject::connect(&theme, &Theme::changed, twin, [twin, &theme] { twin->setAppTheme(theme.appTheme()); });
    return twin;
}

ThemeBrightnessOverride *ThemeBrightnessOverride::enclosing(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (auto *found = qobject_cast<ThemeBrightnessOverride *>(item))
            return found;
    return nullptr;
}

ThemeBrightnessScope::ThemeBrightnessScope(QObject *attachee) : QObject(attachee)
{
    resolve();
}

void ThemeBrightnessScope::resolve()
{
    // Any item on the way up may move, into an override or out of one. The watches of the items still on the
    // way are kept; those beyond where the way now ends go only once it goes on elsewhere.
    size_t kept = 0;
    QQuickItem *item = qobject_cast<QQuickItem *>(parent());
    for (; item && kept < m_watched.size() && m_watched[kept].item == item; item = item->parentItem())
        ++kept;
    if (item) {
        for (size_t gone = kept; gone < m_watched.size(); ++gone)
            disconnect(m_watched[gone].connection);
        m_watched.resize(kept);
        for (; item; item = item->parentItem())
            m_watched.push_back({item, connect(item, &QQuickItem::parentChanged, this, &ThemeBrightnessScope::resolve)});
    }

    QQmlEngine *engine = qmlEngine(parent());
    if (!engine)
        return;
    Theme *shared = Theme::create(engine, engine);
    const bool forcedDark = ThemeBrightnessOverride::enclosing(qobject_cast<QQuickItem *>(parent())) != nullptr;
    Theme *theme = forcedDark ? ThemeBrightnessOverride::darkTwin(*shared) : shared;
    if (theme == m_theme && forcedDark == m_forcedDark)
        return;
    m_theme = theme;
    m_forcedDark = forcedDark;
    emit themeChanged();
}

} // namespace movara

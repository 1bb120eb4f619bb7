#pragma once

#include "components/shared/theme.singleton.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class ThemeBrightnessScope;

/// Forces the dark look on the views below it, whatever brightness the App shows: pages and controls drawn
/// on dark pictures place one above themselves. Views read their colours through the attached
/// `ThemeBrightnessOverride.theme`, which below an override is the App's theme shown dark and elsewhere the
/// App's theme as it is. Dialogs open outside the page and keep the App's brightness.
class ThemeBrightnessOverride : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(movara::ThemeBrightnessScope)
public:
    explicit ThemeBrightnessOverride(QQuickItem *parent = nullptr);

    static ThemeBrightnessScope *qmlAttachedProperties(QObject *object);
    /// The given theme's dark twin: the same tokens, always resolved dark, following the theme's changes
    /// (an organisation's theme replacing the edition's). One per theme, living as long as it.
    static Theme *darkTwin(Theme &theme);
    /// The override nearest above the item (the item itself included), or none.
    static ThemeBrightnessOverride *enclosing(QQuickItem *item);
};

/// The theme at one place of the view tree.
class ThemeBrightnessScope : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movara::Theme *theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(bool forcedDark READ isForcedDark NOTIFY themeChanged)
public:
    explicit ThemeBrightnessScope(QObject *attachee);

    Theme *theme() const { return m_theme; }
    bool isForcedDark() const { return m_forcedDark; }

signals:
    void themeChanged();

private:
    /// Looked up again whenever the item or one above it moves: a loader parents what it made after creation.
    void resolve();

    struct Watch {
        QPointer<QQuickItem> item;
        QMetaObject::Connection connection;
    };
    /// The items from the attachee up, each watched for moves. Those above an item that left its parent stay
    /// watched until the attachee is placed again: a card taken out of a list leaves a long way up to the
    /// window, and it is seldom placed again.
    std::vector<Watch> m_watched;
    QPointer<Theme> m_theme;
    bool m_forcedDark = false;
};

} // namespace movara

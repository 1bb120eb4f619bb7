#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

/// A menu of the window's menu bar, or a submenu of one: a title and its entries in order, each an action (a
/// separator is an action too) or a submenu. The actions do the work; the window's QML only shows them.
class HostMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY titleChanged)
    Q_PROPERTY(QString mnemonic READ mnemonic NOTIFY titleChanged)
    Q_PROPERTY(QList<QObject *> entries READ entries NOTIFY entriesChanged)
public:
    explicit HostMenu(QObject *parent = nullptr) : QObject(parent) {}

    /// The title, its mnemonic marked with "&" ("&Developer").
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    /// The title as rich text, its mnemonic letter underlined and the "&" gone.
    QString shownTitle() const;
    /// The keys that open the menu ("Alt+D"), empty when its title marks none.
    QString mnemonic() const;

    /// The actions and submenus in their order.
    QList<QObject *> entries() const { return m_entries; }
    /// The entries that are actions, separators included.
    QList<QAction *> actions() const;

    /// An action at the end, owned by the menu.
    QAction *addAction(const QString &text);
    QAction *addSeparator();
    /// A submenu at the end, owned by the menu.
    HostMenu *addMenu(const QString &title);
    /// Puts the action before the entry `before`, at the end when that is not one of the menu's.
    void insertAction(QAction *before, QAction *action);

    /// "action", "separator" or "menu": what an entry is, for the QML that draws it.
    Q_INVOKABLE static QString kindOf(QObject *entry);
    /// The action's shortcut as this desktop writes it ("Ctrl+Q"), empty for none.
    Q_INVOKABLE static QString shortcutText(QObject *action);

signals:
    void titleChanged();
    void entriesChanged();

private:
    void append(QObject *entry);

    QString m_title;
    QList<QObject *> m_entries;
};

/// The menus of the window's menu bar, in their order.
class HostMenuBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> menus READ menuObjects CONSTANT)
public:
    explicit HostMenuBar(QObject *parent = nullptr) : QObject(parent) {}

    HostMenu *addMenu(const QString &title);
    QList<HostMenu *> menus() const { return m_menus; }

private:
    QList<QObject *> menuObjects() const { return {m_menus.begin(), m_menus.end()}; }

    QList<HostMenu *> m_menus;
};

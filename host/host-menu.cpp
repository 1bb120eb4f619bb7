#include "host-menu.h"

#include <QAction>
#include <QKeySequence>

void HostMenu::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

QString HostMenu::shownTitle() const
{
    QString shown;
    for (qsizetype i = 0; i < m_title.size(); ++i) {
        const bool marked = m_title[i] == u'&' && i + 1 < m_title.size();
        if (marked)
            ++i;
        const QString letter = QString(m_title[i]).toHtmlEscaped();
        // "&&" is an ampersand, not a mark.
        shown += marked && m_title[i] != u'&' ? QStringLiteral("<u>") + letter + QStringLiteral("</u>") : letter;
    }
    return shown;
}

QString HostMenu::mnemonic() const
{
    return QKeySequence::mnemonic(m_title).toString(QKeySequence::PortableText);
}

QList<QAction *> HostMenu::actions() const
{
    QList<QAction *> actions;
    for (QObject *entry : m_entries)
        if (auto *action = qobject_cast<QAction *>(entry))
            actions << action;
    return actions;
}

QAction *HostMenu::addAction(const QString &text)
{
    auto *action = new QAction(text, this);
    append(action);
    return action;
}

QAction *HostMenu::addSeparator()
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    append(separator);
    return separator;
}

HostMenu *HostMenu::addMenu(const QString &title)
{
    auto *menu = new HostMenu(this);
    menu->setTitle(title);
    append(menu);
    return menu;
}

void HostMenu::insertAction(QAction *before, QAction *action)
{
    if (!action || m_entries.contains(action))
        return;
    const qsizetype at = before ? m_entries.indexOf(before) : -1;
    m_entries.insert(at < 0 ? m_entries.size() : at, action);
    emit entriesChanged();
}

void HostMenu::append(QObject *entry)
{
    m_entries << entry;
    emit entriesChanged();
}

QString HostMenu::kindOf(QObject *entry)
{
    if (qobject_cast<HostMenu *>(entry))
        return QStringLiteral("menu");
    if (const auto *action = qobject_cast<QAction *>(entry); action && action->isSeparator())
        return QStringLiteral("separator");
    return QStringLiteral("action");
}

QString HostMenu::shortcutText(QObject *action)
{
    const auto *entry = qobject_cast<QAction *>(action);
    return entry ? entry->shortcut().toString(QKeySequence::NativeText) : QString();
}

HostMenu *HostMenuBar::addMenu(const QString &title)
{
    auto *menu = new HostMenu(this);
    menu->setTitle(title);
    m_menus << menu;
    return menu;
}

#include "components/pages/create-routine-page/enter-key-watch.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace movara {

EnterKeyWatch::EnterKeyWatch(QQuickItem *parent) : QQuickItem(parent) {}

EnterKeyWatch::~EnterKeyWatch() { watch(nullptr); }

void EnterKeyWatch::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void EnterKeyWatch::watch(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool EnterKeyWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & Qt::ShiftModifier))
        return false;
    QQuickItem *scope = parentItem();
    QQuickItem *focus = m_window->activeFocusItem();
    if (!scope || !focus || !isEnabled() || !scope->isVisible() || !(scope == focus || scope->isAncestorOf(focus)))
        return false;
    emit pressed();
    return true;
}

} // namespace movara

#include "drag-list-item-actions.item.h"

#include "components/shared/lists/symbol-button.item.h"
#include "components/shared/theme-metrics.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlProperty>
#include <QtQml/qqml.h>

namespace movara {

namespace {

/// How a QML item is shown to screen readers: its `Accessible` attached object and the parts of it set here.
/// Found once by name, as QML finds it: a lookup by name for every button would cost more than the button.
struct AccessibleParts {
    QQmlAttachedPropertiesFunc attach = nullptr;
    QMetaProperty name;
    QMetaProperty role;
    QMetaProperty focusable;
    QMetaMethod pressAction;
};

const AccessibleParts *accessibleParts(QObject *item, QQmlContext *context)
{
    static const AccessibleParts parts = [&] {
        AccessibleParts found;
        QObject *attached = QQmlProperty(item, QStringLiteral("Accessible.name"), context).object();
        if (!attached || attached == item)
            return found;
        const QMetaObject *meta = attached->metaObject();
        found.attach = qmlAttachedPropertiesFunction(item, meta);
        found.name = meta->property(meta->indexOfProperty("name"));
        found.role = meta->property(meta->indexOfProperty("role"));
        found.focusable = meta->property(meta->indexOfProperty("focusable"));
        found.pressAction = meta->method(meta->indexOfSignal("pressAction()"));
        return found;
    }();
    return parts.attach ? &parts : nullptr;
}

} // namespace

DragListItemActions::DragListItemActions(QQuickItem *parent) : QQuickItem(parent)
{
    m_delete = makeButton("deleteButton", QStringLiteral("delete"), 0);
    m_reorder = makeButton("reorderButton", QStringLiteral("menu"), kButtonSize);
    m_reorder->setCursorShape(Qt::PointingHandCursor);
    connect(m_delete, &SymbolButton::clicked, this, &DragListItemActions::deleteRequested);
    connect(m_reorder, &SymbolButton::clicked, this, &DragListItemActions::reorderHintRequested);
    setImplicitSize(2 * kButtonSize, kButtonSize);
}

SymbolButton *DragListItemActions::makeButton(const char *name, const QString &symbol, qreal x)
{
    auto *button = new SymbolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setParentItem(this);
    button->setX(x);
    button->setSize(QSizeF(kButtonSize, kButtonSize));
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(int(ThemeSizes{}.iconMedium));
    button->setFont(font);
    button->setText(symbol);
    button->setColor(m_color);
    return button;
}

void DragListItemActions::componentComplete()
{
    QQuickItem::componentComplete();
    exposeButton(m_delete, m_deleteName);
    exposeButton(m_reorder, m_reorderName);
}

void DragListItemActions::exposeButton(SymbolButton *button, const QString &name)
{
    QQmlContext *context = qmlContext(this);
    const AccessibleParts *parts = context ? accessibleParts(button, context) : nullptr;
    if (!parts)
        return;
    QObject *accessible = qmlAttachedPropertiesObject(button, parts->attach, true);
    parts->role.write(accessible, int(QAccessible::Button));
    parts->focusable.write(accessible, true);
    parts->name.write(accessible, name);
    // A screen reader's press clicks the button as the pointer would.
    const QMetaObject *meta = button->metaObject();
    connect(accessible, parts->pressAction, button, meta->method(meta->indexOfMethod("click()")));
}

void DragListItemActions::setCanDelete(bool canDelete)
{
    if (canDelete == m_canDelete)
        return;
    m_canDelete = canDelete;
    m_delete->setEnabled(canDelete);
    emit canDeleteChanged();
}

void DragListItemActions::setShowReorder(bool show)
{
    if (show == m_showReorder)
        return;
    m_showReorder = show;
    m_reorder->setVisible(show);
    setImplicitWidth(show ? 2 * kButtonSize : kButtonSize);
    emit showReorderChanged();
}

void DragListItemActions::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_delete->setColor(color);
    m_reorder->setColor(color);
    emit colorChanged();
}

void DragListItemActions::setDeleteName(const QString &name)
{
    rename(m_deleteName, m_delete, name, &DragListItemActions::deleteNameChanged);
}

void DragListItemActions::setReorderName(const QString &name)
{
    rename(m_reorderName, m_reorder, name, &DragListItemActions::reorderNameChanged);
}

void DragListItemActions::rename(QString &shown, SymbolButton *button, const QString &name, void (DragListItemActions::*changed)())
{
    if (name == shown)
        return;
    shown = name;
    if (QQmlContext *context = qmlContext(this); context && isComponentComplete()) {
        if (const AccessibleParts *parts = accessibleParts(button, context))
            parts->name.write(qmlAttachedPropertiesObject(button, parts->attach, true), name);
    }
    emit(this->*changed)();
}

} // namespace movara

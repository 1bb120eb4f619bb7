#include "drag-list-item-actions.item.h"

#include "components/shared/lists/symbol-button.item.h"
#include "components/shared/theme-metrics.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlContext>
#include <QQmlProperty>
#include <QtQml/qqml.h>

#include <algorithm>
#include <utility>
#include <vector>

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

const QString kDeleteSymbol = QStringLiteral("delete");
const QString kReorderSymbol = QStringLiteral("menu");

QFont symbolFont()
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(int(ThemeSizes{}.iconMedium));
    return font;
}

/// The actions not yet made into buttons, told when a screen reader starts: it must find every button. One
/// observer for all of them; the list is swept of the gone ones as it grows.
class ScreenReaderStart : public QAccessible::ActivationObserver {
public:
    static ScreenReaderStart &instance()
    {
        static ScreenReaderStart *start = [] {
            auto *made = new ScreenReaderStart;
            QAccessible::installActivationObserver(made);
            return made;
        }();
        return *start;
    }
    void add(DragListItemActions *actions, void (DragListItemActions::*make)())
    {
        m_make = make;
        if (m_waiting.size() >= m_sweepAt) {
            std::erase_if(m_waiting, [](const QPointer<DragListItemActions> &waiting) { return waiting.isNull(); });
            m_sweepAt = std::max<size_t>(64, 2 * m_waiting.size());
        }
        m_waiting.emplace_back(actions);
    }
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (const QPointer<DragListItemActions> &waiting : std::exchange(m_waiting, {})) {
            if (waiting)
                (waiting.data()->*m_make)();
        }
    }

private:
    std::vector<QPointer<DragListItemActions>> m_waiting;
    size_t m_sweepAt = 64;
    void (DragListItemActions::*m_make)() = nullptr;
};

} // namespace

DragListItemActions::DragListItemActions(QQuickItem *parent) : SharedPictureItem(parent)
{
    // The place stands in for both buttons until they are made: it hears the pointer and, while a button
    // would take the focus, Tab.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setImplicitSize(2 * kButtonSize, kButtonSize);
}

bool DragListItemActions::buttonsMade() const { return !m_delete.isNull(); }

void DragListItemActions::makeButtons()
{
    if (m_delete)
        return;
    m_delete = makeButton("deleteButton", kDeleteSymbol, 0);
    m_reorder = makeButton("reorderButton", kReorderSymbol, kButtonSize);
    m_reorder->setCursorShape(Qt::PointingHandCursor);
    m_delete->setEnabled(m_canDelete);
    m_reorder->setVisible(m_showReorder);
    connect(m_delete, &SymbolButton::clicked, this, &DragListItemActions::deleteRequested);
    connect(m_reorder, &SymbolButton::clicked, this, &DragListItemActions::reorderHintRequested);
    if (isComponentComplete()) {
        exposeButton(m_delete, m_deleteName);
        exposeButton(m_reorder, m_reorderName);
    }
    // The buttons draw themselves and take the keys from here on; the place leaves the focus chain once it
    // holds no focus.
    if (!hasActiveFocus())
        setActiveFocusOnTab(false);
    lookChanged();
    emit buttonsMadeChanged();
}

SymbolButton *DragListItemActions::makeButton(const char *name, const QString &symbol, qreal x)
{
    auto *button = new SymbolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setParentItem(this);
    button->setX(x);
    button->setSize(QSizeF(kButtonSize, kButtonSize));
    button->setFont(symbolFont());
    button->setText(symbol);
    button->setColor(m_color);
    return button;
}

void DragListItemActions::componentComplete()
{
    SharedPictureItem::componentComplete();
    if (m_delete) {
        exposeButton(m_delete, m_deleteName);
        exposeButton(m_reorder, m_reorderName);
    } else if (QAccessible::isActive()) {
        makeButtons();
    } else {
        ScreenReaderStart::instance().add(this, &DragListItemActions::makeButtons);
    }
}

QString DragListItemActions::lookKey() const
{
    if (m_delete)
        return {};
    return m_color.name(QColor::HexArgb) + (m_showReorder ? QLatin1String("|both") : QLatin1String("|delete"));
}

void DragListItemActions::paintLook(QPainter &painter, const QSizeF &) const
{
    // Each symbol where its button draws it, in the button's font and colour.
    const QSizeF button(kButtonSize, kButtonSize);
    const QFont font = symbolFont();
    SymbolFace::paintSymbol(painter, button, kDeleteSymbol, font, m_color);
    if (m_showReorder) {
        painter.translate(kButtonSize, 0);
        SymbolFace::paintSymbol(painter, button, kReorderSymbol, font, m_color);
    }
}

SymbolButton *DragListItemActions::buttonAt(const QPointF &point) const
{
    for (SymbolButton *button : {m_delete.data(), m_reorder.data()}) {
        if (button && button->isVisible() && button->isEnabled() && button->contains(mapToItem(button, point)))
            return button;
    }
    return nullptr;
}

void DragListItemActions::hoverEnterEvent(QHoverEvent *event)
{
    makeButtons();
    showHover(event->position());
    event->accept();
}

void DragListItemActions::hoverMoveEvent(QHoverEvent *event)
{
    showHover(event->position());
    event->accept();
}

void DragListItemActions::hoverLeaveEvent(QHoverEvent *event)
{
    showHover(QPointF(-1, -1));
    event->accept();
}

void DragListItemActions::showHover(const QPointF &point)
{
    // The place tells its buttons where the pointer is: a button made under the pointer is not yet among
    // what the window knows to be hovered, and would never hear that the pointer left.
    SymbolButton *under = buttonAt(point);
    for (SymbolButton *button : {m_delete.data(), m_reorder.data()}) {
        if (!button || button->isHovered() == (button == under))
            continue;
        QHoverEvent told(button == under ? QEvent::HoverEnter : QEvent::HoverLeave, point, point, point);
        QCoreApplication::sendEvent(button, &told);
    }
}

void DragListItemActions::mousePressEvent(QMouseEvent *event)
{
    makeButtons();
    // A press that made the buttons clicks the one it was over when released over it; off an enabled
    // button it is the card's, as it would be with the buttons there.
    m_pressed = buttonAt(event->position());
    if (!m_pressed) {
        event->ignore();
        return;
    }
    event->accept();
}

void DragListItemActions::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<SymbolButton> pressed = std::exchange(m_pressed, nullptr);
    event->accept();
    if (pressed && pressed == buttonAt(event->position()))
        pressed->click();
}

void DragListItemActions::mouseUngrabEvent() { m_pressed = nullptr; }

void DragListItemActions::focusOutEvent(QFocusEvent *event)
{
    SharedPictureItem::focusOutEvent(event);
    // The focus went on, to a button the place made: the place is no stop of the chain any more.
    if (m_delete)
        setActiveFocusOnTab(false);
}

void DragListItemActions::focusInEvent(QFocusEvent *event)
{
    SharedPictureItem::focusInEvent(event);
    makeButtons();
    // Tab lands on the first button that takes the focus, Shift+Tab on the last: Qt 6.4 does not tell a
    // Shift+Tab by the focus reason, but by the Shift held.
    const bool backwards = event->reason() == Qt::BacktabFocusReason
                           || QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    std::vector<SymbolButton *> order{m_delete.data(), m_reorder.data()};
    if (backwards)
        std::reverse(order.begin(), order.end());
    for (SymbolButton *button : order) {
        if (button->isVisible() && button->isEnabled()) {
            button->forceActiveFocus(event->reason());
            return;
        }
    }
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
    if (m_delete)
        m_delete->setEnabled(canDelete);
    else
        setActiveFocusOnTab(m_canDelete || m_showReorder);
    emit canDeleteChanged();
}

void DragListItemActions::setShowReorder(bool show)
{
    if (show == m_showReorder)
        return;
    m_showReorder = show;
    if (m_reorder)
        m_reorder->setVisible(show);
    else
        setActiveFocusOnTab(m_canDelete || m_showReorder);
    lookChanged();
    setImplicitWidth(show ? 2 * kButtonSize : kButtonSize);
    emit showReorderChanged();
}

void DragListItemActions::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    if (m_delete) {
        m_delete->setColor(color);
        m_reorder->setColor(color);
    }
    lookChanged();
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
    if (QQmlContext *context = qmlContext(this); button && context && isComponentComplete()) {
        if (const AccessibleParts *parts = accessibleParts(button, context))
            parts->name.write(qmlAttachedPropertiesObject(button, parts->attach, true), name);
    }
    emit(this->*changed)();
}

} // namespace movara

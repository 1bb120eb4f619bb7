#include "components/shared/lists/list-row-cells.item.h"

#include "components/shared/lists/check-box-button.item.h"
#include "components/shared/lists/item-accessibility.h"
#include "components/shared/lists/list-row-avatar-face.item.h"
#include "components/shared/lists/list-row-badge.item.h"
#include "components/shared/lists/list-cell-strip.item.h"
#include "components/shared/lists/list-row-components.h"
#include "components/shared/lists/list-row-part.h"
#include "components/shared/lists/symbol-button.item.h"
#include "components/shared/theme.singleton.h"

#include <QAccessible>
#include <QJSValue>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The room between the row's parts.
constexpr qreal kGap = 5;

/// A value as QML sees it once it leaves a `var` property.
QVariant plain(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

/// Whether a value counts as true, as `!!value` says it in QML.
bool truthy(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return false;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    default:
        return true;
    }
}

} // namespace

ListRowCells::ListRowCells(QQuickItem *parent) : QQuickItem(parent)
{
    m_strip = new ListCellStrip(this);
    // Completed with the row, once the row has the context its cells are made in.
    static_cast<QQmlParserStatus *>(m_strip)->classBegin();
}

ListRowCells::Leading ListRowCells::leadingKind(const QVariant &value)
{
    const QVariant leading = plain(value);
    if (leading.typeId() == QMetaType::QString)
        return leading.toString().isEmpty() ? Leading::None : Leading::Picture;
    if (leading.typeId() == QMetaType::QVariantList)
        return Leading::Badge;
    if (leading.typeId() != QMetaType::QVariantMap)
        return Leading::None;
    const QVariantMap map = leading.toMap();
    if (truthy(map.value(QStringLiteral("picture"))))
        return Leading::Framed;
    if (truthy(map.value(QStringLiteral("avatar"))))
        return truthy(map.value(QStringLiteral("icon"))) ? Leading::AvatarSymbol : Leading::Avatar;
    return Leading::Badge;
}

qreal ListRowCells::leadingWidth() const
{
    return m_leadingKind == Leading::Picture ? 100 : m_leadingKind == Leading::Framed ? std::round(50.0 * 16 / 9) : 50;
}

qreal ListRowCells::leadingHeight() const
{
    return m_leadingKind == Leading::Picture ? 40 : 50;
}

bool ListRowCells::isMenuShown() const
{
    return m_menuButton && !m_placeholder;
}

bool ListRowCells::isCheckboxShown() const
{
    return m_showCheckbox && m_listHasCheckboxes && !m_placeholder && !m_loadMore;
}

bool ListRowCells::isTappable() const
{
    return !m_loadMore && !m_placeholder;
}

void ListRowCells::setList(QObject *list)
{
    if (list == m_list)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_listConnections))
        disconnect(connection);
    m_listConnections.clear();
    m_list = list;
    if (list) {
        // The list's states that its rows follow; several may share one signal.
        const QMetaObject *meta = list->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("listStateChanged()"));
        QList<int> signalIndexes;
        for (const char *name : {"columns", "actionLabels", "showRowCheckboxes", "canDrag"}) {
            const int at = meta->indexOfProperty(name);
            if (at < 0 || !meta->property(at).hasNotifySignal())
                continue;
            const QMetaMethod signal = meta->property(at).notifySignal();
            if (signalIndexes.contains(signal.methodIndex()))
                continue;
            signalIndexes << signal.methodIndex();
            m_listConnections << connect(list, signal, this, slot);
        }
    }
    if (isComponentComplete())
        listStateChanged();
    emit listChanged();
}

void ListRowCells::listStateChanged()
{
    const QVariant labels = m_list ? plain(m_list->property("actionLabels")) : QVariant();
    m_listHasActions = labels.isValid() && !labels.toList().isEmpty();
    const QVariant checkboxes = m_list ? m_list->property("showRowCheckboxes") : QVariant();
    m_listHasCheckboxes = !checkboxes.isValid() || checkboxes.toBool();
    m_listCanDrag = m_list && m_list->property("canDrag").toBool();
    m_strip->setColumns(m_list ? plain(m_list->property("columns")).toList() : QVariantList());
    updateParts();
}

void ListRowCells::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

void ListRowCells::setItemId(const QString &id)
{
    if (id == m_itemId)
        return;
    m_itemId = id;
    emit itemIdChanged();
}

void ListRowCells::setCells(const QVariant &cells)
{
    const QVariant value = plain(cells);
    if (value == m_cells)
        return;
    m_cells = value;
    m_strip->setCells(value.toList());
    emit cellsChanged();
}

void ListRowCells::setLeading(const QVariant &leading)
{
    const QVariant value = plain(leading);
    if (value == m_leading)
        return;
    m_leading = value;
    m_leadingKind = leadingKind(value);
    if (isComponentComplete()) {
        updateLeading();
        relayout();
    }
    emit leadingChanged();
}

void ListRowCells::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (m_checkbox) {
        m_checkbox->setChecked(selected);
        if (m_checkboxAccessible)
            m_checkboxAccessible->setProperty("checked", selected);
    }
    emit selectedChanged();
}

void ListRowCells::setPlaceholder(bool placeholder)
{
    if (placeholder == m_placeholder)
        return;
    m_placeholder = placeholder;
    setOpacity(placeholder ? 0.3 : 1);
    m_strip->setBlank(placeholder);
    if (isComponentComplete())
        updateParts();
    emit isPlaceholderChanged();
}

void ListRowCells::setLoadMore(bool loadMore)
{
    if (loadMore == m_loadMore)
        return;
    m_loadMore = loadMore;
    m_strip->setVisible(!loadMore);
    if (isComponentComplete())
        updateParts();
    emit isLoadMoreChanged();
}

void ListRowCells::setShowCheckbox(bool show)
{
    if (show == m_showCheckbox)
        return;
    m_showCheckbox = show;
    if (isComponentComplete())
        updateParts();
    emit showCheckboxChanged();
}

void ListRowCells::setCustomCell(QQmlComponent *component)
{
    if (component == m_customCell)
        return;
    m_customCell = component;
    m_strip->setCustomCell(component);
    emit customCellChanged();
}

void ListRowCells::setInset(qreal inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    relayout();
    emit insetChanged();
}

void ListRowCells::setMinimumHeight(qreal height)
{
    if (height == m_minimumHeight)
        return;
    m_minimumHeight = height;
    relayout();
    emit minimumHeightChanged();
}

QQmlComponent *ListRowCells::component(const char *name) const
{
    return m_components ? m_components->of(QString::fromLatin1(name)) : nullptr;
}

void ListRowCells::componentComplete()
{
    QQuickItem::componentComplete();
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qWarning("ListRowCells: made outside of an engine");
        static_cast<QQmlParserStatus *>(m_strip)->componentComplete();
        return;
    }
    m_components = ListRowComponents::instance(engine);
    m_theme = Theme::create(engine, engine);
    connect(m_theme, &Theme::changed, this, &ListRowCells::lookChanged);

    // The strip's texts are painted in one node where the renderer allows, as ListCellPlainText,
    // ListCellSubtitled and ListCell would draw them; its pills' frames it makes itself, and its cells from the
    // components all rows share.
    QQmlEngine::setContextForObject(m_strip, qmlContext(this));
    m_strip->setPaintsTexts(true);
    m_strip->setDrawsPills(true);
    m_strip->setCell(component("ListCell"));
    m_strip->setPlainCell(component("ListCellPlainText"));
    m_strip->setSubtitledCell(component("ListCellSubtitled"));
    lookChanged();

    const auto makePart = [this] {
        auto *part = new ListRowPart(this);
        connect(part, &ListRowPart::itemChanged, this, &ListRowCells::partMade);
        part->componentComplete();
        return part;
    };
    m_leadingPart = makePart();
    m_extraPart = makePart();
    for (ListRowPart *part : {m_leadingPart, m_extraPart})
        part->setActive(false);
    makeTapHandler();
    listStateChanged();
    // The strip makes its cells as it completes: at the size the row gives it now, not in the next frame.
    place();
    static_cast<QQmlParserStatus *>(m_strip)->componentComplete();
}

void ListRowCells::lookChanged()
{
    if (!m_theme)
        return;
    const ThemeSpacing spacing = m_theme->spacing();
    m_strip->setFont(m_theme->bodyMedium().font);
    m_strip->setEmphasisedFont(m_theme->titleMedium().font);
    m_strip->setTextColor(m_theme->text());
    m_strip->setSubtitleFont(m_theme->bodySmall().font);
    m_strip->setSubtitleColor(m_theme->mutedText());
    m_strip->setPillSpacing(spacing.xs);
    m_strip->setPillsGap(spacing.s);
    styleButtons();
    if (m_badge)
        updateBadge();
}

void ListRowCells::styleButtons()
{
    if (!m_theme)
        return;
    if (m_checkbox) {
        m_checkbox->setFillColor(m_theme->primaryAccent());
        m_checkbox->setOutlineColor(m_theme->mutedText());
        m_checkbox->setTickColor(m_theme->colorForBackground(m_theme->primaryAccent()));
        m_checkbox->setTint(m_theme->textAlpha());
    }
    if (m_menuButton) {
        const ThemeSpacing spacing = m_theme->spacing();
        m_menuButton->setImplicitWidth(spacing.xxl - spacing.s);
        m_menuButton->setFont(m_theme->titleMedium().font);
        m_menuButton->setColor(m_theme->text());
        m_menuButton->setTint(m_theme->textAlpha());
    }
}

void ListRowCells::updateParts()
{
    if (!isComponentComplete() || !m_leadingPart)
        return;
    updateLeading();
    updateCheckbox();
    updateMenu();
    if (m_tapHandler)
        m_tapHandler->setProperty("enabled", isTappable());
    // Only the entry that is one makes the spinner and the button, and only a row of a list that hands out
    // drag data makes the drag source; one part serves both, as the load-more entry is never dragged.
    const bool extra = m_loadMore || (m_listCanDrag && !m_placeholder);
    if (!extra) {
        m_extraPart->setActive(false);
    } else {
        m_extraPart->setComponent(component(m_loadMore ? "ListRowLoadMore" : "ListRowDragSource"));
        m_extraPart->setActive(true);
    }
    relayout();
}

void ListRowCells::updateLeading()
{
    if (!m_leadingPart)
        return;
    updateAvatar();
    updatePicture();
    updateBadge();
    const char *name = nullptr;
    switch (m_leadingKind) {
    case Leading::None: break;
    case Leading::Picture: break;
    case Leading::Framed: name = "ListRowLeadingFramed"; break;
    case Leading::Avatar: break;
    case Leading::AvatarSymbol: name = "ListRowLeadingAvatarSymbol"; break;
    case Leading::Badge: break;
    }
    if (!name) {
        m_leadingPart->setActive(false);
        return;
    }
    m_leadingPart->setComponent(component(name));
    m_leadingPart->setActive(true);
    if (QQuickItem *item = m_leadingPart->item())
        item->setVisible(!m_loadMore);
}

void ListRowCells::updateAvatar()
{
    if (m_leadingKind != Leading::Avatar) {
        delete m_avatar.data();
        return;
    }
    if (!m_avatar) {
        // Given its values before it completes, so that it asks for its picture once.
        auto *face = new ListRowAvatarFace;
        static_cast<QQmlParserStatus *>(face)->classBegin();
        QQmlEngine::setContextForObject(face, qmlContext(this));
        face->setParentItem(this);
        face->setParent(this);
        face->setSize({leadingWidth(), leadingHeight()});
        face->setLeading(m_leading);
        face->setBlank(m_placeholder);
        static_cast<QQmlParserStatus *>(face)->componentComplete();
        m_avatar = face;
    }
    m_avatar->setLeading(m_leading);
    m_avatar->setBlank(m_placeholder);
    m_avatar->setVisible(!m_loadMore);
}

void ListRowCells::updatePicture()
{
    if (m_leadingKind != Leading::Picture) {
        delete m_picture.data();
        return;
    }
    const QString address = m_placeholder ? QString() : m_leading.toString();
    if (!m_picture) {
        QQmlComponent *made = component("ListRowPicture");
        QQuickItem *picture = made ? ListRowPart::beginItem(made, qmlContext(this), "ListRowCells") : nullptr;
        if (!picture)
            return;
        made->setInitialProperties(picture, {{QStringLiteral("url"), address}});
        picture->setObjectName(QStringLiteral("rowLeadingPicture"));
        picture->setParent(this);
        picture->setParentItem(this);
        // At the size it is shown at before it completes, so that it asks for its picture once, at that size.
        picture->setSize({leadingWidth(), leadingHeight()});
        made->completeCreate();
        m_picture = picture;
    } else {
        m_picture->setProperty("url", address);
    }
    m_picture->setVisible(!m_loadMore);
}

void ListRowCells::updateBadge()
{
    if (m_leadingKind != Leading::Badge) {
        delete m_badge.data();
        return;
    }
    if (!m_badge) {
        auto *badge = new ListRowBadge;
        QQmlEngine::setContextForObject(badge, qmlContext(this));
        badge->setParentItem(this);
        badge->setParent(this);
        badge->setSize({leadingWidth(), leadingHeight()});
        m_strip->drawPicture(badge);
        m_badge = badge;
    }
    if (m_theme) {
        // The map's tone, faint behind a symbol; the symbol in the tone, or in the text's colour on the
        // neutral disc.
        const QVariantMap map = m_leading.toMap();
        const QVariant color = map.value(QStringLiteral("color"));
        const QString symbol = map.value(QStringLiteral("icon")).toString();
        const QColor tone = color.isValid() ? color.value<QColor>() : m_theme->background10();
        QColor disc = m_theme->background10();
        if (!symbol.isEmpty()) {
            disc = tone;
            disc.setAlphaF(0.2f);
        }
        m_badge->setLook(disc, symbol, color.isValid() ? tone : m_theme->text());
    }
    m_badge->setVisible(!m_loadMore);
}

QQuickItem *ListRowCells::ownLeading() const
{
    if (m_avatar)
        return m_avatar;
    if (m_picture)
        return m_picture;
    return m_badge;
}

void ListRowCells::updateCheckbox()
{
    // Made the first time the row shows it, and hidden rather than destroyed while a placeholder: the row's
    // next values show it again.
    const bool shown = isCheckboxShown();
    if (shown && !m_checkbox) {
        auto *box = new CheckBoxButton;
        box->setObjectName(QStringLiteral("rowCheckbox"));
        box->setImplicitWidth(34);
        box->setImplicitHeight(34);
        box->setChecked(m_selected);
        QQmlEngine::setContextForObject(box, qmlContext(this));
        box->setParentItem(this);
        box->setParent(this);
        // Tab reaches the box before the menu's button, also when the row showed no box at first (a
        // placeholder row) and made the button before it.
        if (m_menuButton)
            box->stackBefore(m_menuButton);
        connect(box, &SymbolButton::clicked, this, &ListRowCells::checkboxClicked);
        m_strip->drawPicture(box);
        m_checkbox = box;
        makeAccessibles();
        styleButtons();
        relayout();
    }
    if (m_checkbox)
        m_checkbox->setVisible(shown);
}

void ListRowCells::updateMenu()
{
    // A placeholder row hides the button rather than makes it anew.
    if (m_listHasActions && !m_menuButton) {
        auto *button = new SymbolButton;
        button->setObjectName(QStringLiteral("rowMenuButton"));
        button->setImplicitHeight(40);
        button->setText(QStringLiteral("\u22ee"));
        button->setTintSize(28);
        QQmlEngine::setContextForObject(button, qmlContext(this));
        button->setParentItem(this);
        button->setParent(this);
        connect(button, &SymbolButton::clicked, this, &ListRowCells::openMenu);
        m_strip->drawPicture(button);
        m_menuButton = button;
        makeAccessibles();
        styleButtons();
    } else if (!m_listHasActions && m_menuButton) {
        delete m_menuButton.data();
    }
    if (m_menuButton)
        m_menuButton->setVisible(isMenuShown() && !m_loadMore);
    if (isMenuShown() != m_menuWasShown) {
        m_menuWasShown = isMenuShown();
        emit menuShownChanged();
    }
}

void ListRowCells::makeAccessibles()
{
    // Most runs have no screen reader, and a table makes two controls in every row: their accessible objects
    // are made once one reads, for the rows there are then.
    if (!isScreenReaderActive()) {
        if (!m_waitsForScreenReader) {
            m_waitsForScreenReader = true;
            whenScreenReaderStarts(this, [](QObject *row) {
                auto *cells = static_cast<ListRowCells *>(row);
                cells->m_waitsForScreenReader = false;
                cells->makeAccessibles();
            });
        }
        return;
    }
    if (m_checkbox && !m_checkboxAccessible) {
        if (QObject *accessible = accessibleOf(m_checkbox, qmlContext(this))) {
            accessible->setProperty("role", QVariant::fromValue(QAccessible::CheckBox));
            accessible->setProperty("checkable", true);
            accessible->setProperty("checked", m_selected);
            accessible->setProperty("focusable", true);
            connectPressAction(accessible, "checkboxClicked()");
            m_checkboxAccessible = accessible;
        }
    }
    if (m_menuButton && !m_menuAccessible) {
        if (QObject *accessible = accessibleOf(m_menuButton, qmlContext(this))) {
            accessible->setProperty("role", QVariant::fromValue(QAccessible::Button));
            accessible->setProperty("name", QStringLiteral("\u22ee"));
            accessible->setProperty("focusable", true);
            connectPressAction(accessible, "openMenu()");
            m_menuAccessible = accessible;
        }
    }
}

void ListRowCells::connectPressAction(QObject *accessible, const char *slot)
{
    const QMetaObject *meta = accessible->metaObject();
    const int signal = meta->indexOfSignal("pressAction()");
    const int method = metaObject()->indexOfSlot(slot);
    if (signal >= 0 && method >= 0)
        connect(accessible, meta->method(signal), this, metaObject()->method(method));
}

void ListRowCells::openMenu()
{
    QQmlComponent *made = component("ListRowActionsMenu");
    if (!made || !m_menuButton)
        return;
    QObject *menu = made->beginCreate(qmlContext(this));
    if (!menu) {
        qWarning("ListRowCells: %s", qPrintable(made->errorString()));
        return;
    }
    // The menu opens at its button, which holds it as its parent until it closes.
    menu->setParent(m_menuButton);
    made->setInitialProperties(menu, {{QStringLiteral("row"), QVariant::fromValue<QObject *>(this)}});
    made->completeCreate();
    const QMetaObject *meta = menu->metaObject();
    const int closed = meta->indexOfSignal("closed()");
    if (closed >= 0)
        connect(menu, meta->method(closed), menu, QObject::staticMetaObject.method(QObject::staticMetaObject.indexOfSlot("deleteLater()")));
    QMetaObject::invokeMethod(menu, "open");
}

void ListRowCells::partMade()
{
    auto *part = qobject_cast<ListRowPart *>(sender());
    QQuickItem *item = part ? part->item() : nullptr;
    if (item && part == m_extraPart) {
        // Over the row's other parts, as the drag source takes the presses that start a drag first.
        item->setZ(1);
        connect(item, &QQuickItem::implicitHeightChanged, this, &ListRowCells::relayout);
    }
    relayout();
}

void ListRowCells::checkboxClicked()
{
    callList("toggleItemSelection", {m_itemId});
}

void ListRowCells::callList(const char *method, const QVariantList &arguments)
{
    QJSEngine *engine = qjsEngine(this);
    if (!m_list || !engine)
        return;
    QJSValue list = engine->toScriptValue(m_list.data());
    QJSValue function = list.property(QString::fromLatin1(method));
    if (!function.isCallable())
        return;
    QJSValueList values;
    for (const QVariant &argument : arguments)
        values << engine->toScriptValue(argument);
    const QJSValue result = function.callWithInstance(list, values);
    if (result.isError())
        qWarning("ListRowCells: %s: %s", method, qPrintable(result.toString()));
}

void ListRowCells::relayout()
{
    if (!isComponentComplete())
        return;
    QQuickItem *extra = m_extraPart ? m_extraPart->item() : nullptr;
    if (m_loadMore && extra) {
        setImplicitHeight(extra->implicitHeight() + 2 * ThemeSpacing{}.l);
    } else {
        const QQuickItem *box = m_checkbox;
        const QQuickItem *menu = m_menuButton;
        qreal parts = 0;
        if (m_leadingKind != Leading::None)
            parts = leadingHeight() + (m_leadingKind == Leading::Picture ? 0 : 4);
        if (box && isCheckboxShown())
            parts = std::max(parts, box->implicitHeight());
        if (menu && isMenuShown())
            parts = std::max(parts, menu->implicitHeight());
        setImplicitHeight(std::max(m_minimumHeight, parts));
    }
    if (window())
        polish();
    else
        place();
}

void ListRowCells::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void ListRowCells::updatePolish()
{
    place();
}

void ListRowCells::place()
{
    if (!m_leadingPart)
        return;
    const qreal left = m_inset;
    const qreal right = width() - m_inset;
    const qreal rowHeight = height();
    QQuickItem *menu = m_menuButton;
    const bool menuShown = isMenuShown();
    const qreal menuRoom = menuShown ? menu->implicitWidth() + kGap : 0;
    if (menu) {
        menu->setX(right - menu->width());
        menu->setY((rowHeight - menu->height()) / 2);
    }
    qreal trailingLeft = right - menuRoom;
    if (QQuickItem *box = m_checkbox) {
        box->setSize({box->implicitWidth(), box->implicitHeight()});
        box->setX(right - menuRoom - box->width());
        box->setY((rowHeight - box->height()) / 2);
        if (isCheckboxShown())
            trailingLeft = box->x() - kGap;
    }
    qreal leadingRight = 0;
    QQuickItem *own = ownLeading();
    if (own) {
        own->setPosition({left, (rowHeight - leadingHeight()) / 2});
        own->setSize({leadingWidth(), leadingHeight()});
    }
    if (QQuickItem *leading = own ? own : m_leadingPart->item(); leading && m_leadingKind != Leading::None) {
        // Its size and its height on the row it takes itself, as it completes: a picture is asked for at the
        // size it is shown at.
        leading->setX(left);
        leadingRight = leadingWidth() + (m_leadingKind == Leading::Picture ? 0 : ThemeSpacing{}.s) + kGap;
    }
    m_strip->setX(left + leadingRight);
    m_strip->setY(0);
    m_strip->setSize({std::max<qreal>(0, trailingLeft - m_strip->x()), rowHeight});
    // The whole row, so that the rows of a view add up to one rectangle in the renderer's region of what
    // it draws, with the row's other parts inside it.
    m_strip->setClaimedArea({-m_strip->x(), 0, width(), rowHeight});
}

void ListRowCells::handleTap()
{
    if (isTappable())
        callList("tapRow", {m_index});
}

void ListRowCells::makeTapHandler()
{
    QQmlComponent *made = component("ListRowTapHandler");
    if (!made)
        return;
    QObject *handler = made->beginCreate(qmlContext(this));
    if (!handler) {
        qWarning("ListRowCells: %s", qPrintable(made->errorString()));
        return;
    }
    // A handler is the item's through its data, as a handler declared in it would be.
    QQmlListReference(this, "data").append(handler);
    made->completeCreate();
    // Every row's handler is of the one type of the shared component: its signal is looked up by name once.
    static const QMetaObject *handlerType = nullptr;
    static QMetaMethod tapped;
    if (handler->metaObject() != handlerType) {
        handlerType = handler->metaObject();
        tapped = handlerType->method(handlerType->indexOfSignal("tapped(QEventPoint,Qt::MouseButton)"));
    }
    static const QMetaMethod handle = staticMetaObject.method(staticMetaObject.indexOfSlot("handleTap()"));
    connect(handler, tapped, this, handle);
    m_tapHandler = handler;
    m_tapHandler->setProperty("enabled", isTappable());
}

} // namespace movara

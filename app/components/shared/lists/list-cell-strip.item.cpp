#include "components/shared/lists/list-cell-strip.item.h"

#include "components/shared/lists/list-row-part.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace movara {

ListCellStrip::ListCellStrip(QQuickItem *parent) : QQuickItem(parent) {}

void ListCellStrip::setColumns(const QVariantList &columns)
{
    // The list hands out its columns again on every change of its state; most leave them as they were.
    if (columns == m_columns)
        return;
    const bool sameCount = columns.size() == m_columns.size();
    m_columns = columns;
    if (isComponentComplete()) {
        if (sameCount)
            placeSoon();
        else
            rebuild();
    }
    emit columnsChanged();
}

void ListCellStrip::setCells(const QVariantList &cells)
{
    if (cells == m_cells)
        return;
    m_cells = cells;
    if (isComponentComplete())
        handOutValues();
    emit cellsChanged();
}

void ListCellStrip::setBlank(bool blank)
{
    if (blank == m_blank)
        return;
    m_blank = blank;
    if (isComponentComplete())
        handOutValues();
    emit blankChanged();
}

bool ListCellStrip::setComponent(QPointer<QQmlComponent> &member, QQmlComponent *component)
{
    if (component == member)
        return false;
    member = component;
    if (isComponentComplete())
        rebuild();
    return true;
}

void ListCellStrip::setCell(QQmlComponent *component)
{
    if (setComponent(m_component, component))
        emit cellChanged();
}

void ListCellStrip::setPlainCell(QQmlComponent *component)
{
    if (setComponent(m_plainComponent, component))
        emit plainCellChanged();
}

void ListCellStrip::setSubtitledCell(QQmlComponent *component)
{
    if (setComponent(m_subtitledComponent, component))
        emit subtitledCellChanged();
}

void ListCellStrip::setCustomCell(QQmlComponent *component)
{
    if (setComponent(m_customComponent, component))
        emit customCellChanged();
}

QQuickItem *ListCellStrip::cellAt(int column) const
{
    return column >= 0 && size_t(column) < m_items.size() ? m_items[size_t(column)].item.data() : nullptr;
}

void ListCellStrip::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ListCellStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        placeSoon();
}

void ListCellStrip::updatePolish()
{
    QQuickItem::updatePolish();
    place();
}

void ListCellStrip::placeSoon()
{
    // While a row is made its bindings resize the strip several times (its side parts are placed one after
    // the other, then the view gives the row its height), and every new width lays the cells' texts out
    // again. In a window the cells are placed once, before the next frame; outside one nothing draws them
    // and they are placed at once.
    if (window())
        polish();
    else
        place();
}

QVariant ListCellStrip::valueAt(int column) const
{
    return column < m_cells.size() ? m_cells.at(column) : QVariant(QString());
}

namespace {

/// Whether a map cell has a part that only the rich cell draws beside a second line: pills, wrapped lines or
/// the owner's own view.
bool stripMapHasRichPartsBesidesSubtitle(const QVariantMap &map)
{
    return map.contains(QStringLiteral("custom")) || map.value(QStringLiteral("lines")).toInt() > 1 ||
           !map.value(QStringLiteral("chips")).toList().isEmpty();
}

QString stripSubtitle(const QVariantMap &map) { return map.value(QStringLiteral("subtitle")).toString(); }

/// What a plain cell is given: the value itself, or a map's text alone.
QVariant stripPlainShown(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap ? QVariant(value.toMap().value(QStringLiteral("text")).toString())
                                                    : value;
}

bool stripIsEmphasised(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap && value.toMap().value(QStringLiteral("emphasised")).toBool();
}

} // namespace

bool ListCellStrip::isPlainCellValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        return !stripMapHasRichPartsBesidesSubtitle(map) && stripSubtitle(map).isEmpty();
    }
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool ListCellStrip::isSubtitledCellValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = value.toMap();
    return !stripMapHasRichPartsBesidesSubtitle(map) && !stripSubtitle(map).isEmpty();
}

bool ListCellStrip::takesText(const QQmlComponent *component) const
{
    return component && (component == m_plainComponent || component == m_subtitledComponent);
}

QVariant ListCellStrip::shownAt(int column) const
{
    if (m_blank)
        return QVariant(QString());
    return takesText(componentFor(column)) ? stripPlainShown(valueAt(column)) : valueAt(column);
}

bool ListCellStrip::emphasisedAt(int column) const
{
    return !m_blank && stripIsEmphasised(valueAt(column));
}

QString ListCellStrip::subtitleAt(int column) const
{
    const QVariant value = valueAt(column);
    return m_blank || value.typeId() != QMetaType::QVariantMap ? QString() : stripSubtitle(value.toMap());
}

QQmlComponent *ListCellStrip::componentFor(int column) const
{
    const QVariant value = valueAt(column);
    // As the rich cell has it: a "custom" that is there but undefined draws the text.
    if (m_customComponent && value.typeId() == QMetaType::QVariantMap && value.toMap().value(QStringLiteral("custom")).isValid())
        return m_customComponent.data();
    if (m_plainComponent && isPlainCellValue(value))
        return m_plainComponent.data();
    if (m_subtitledComponent && isSubtitledCellValue(value))
        return m_subtitledComponent.data();
    return m_component.data();
}

ListCellStrip::Cell ListCellStrip::make(int column) const
{
    Cell made{nullptr, componentFor(column), shownAt(column), emphasisedAt(column), subtitleAt(column)};
    QQmlComponent *component = made.madeBy;
    if (!component)
        return made;
    // Made in the context the component was declared in, so that it sees the row's own names; without one
    // it would be made in the engine's root context.
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    const bool custom = component == m_customComponent;
    // The owner's view keeps its value while the row is blank, as it does once made.
    if (custom)
        made.shown = valueAt(column);
    // Begun, given its values, placed and only then completed: a cell's text is laid out once, in its font
    // and for its width, rather than for no width and then again when it is placed. Its place and size go in
    // through the item itself, where initial properties would look each one up by its name.
    QQuickItem *item = ListRowPart::beginItem(component, context, "ListCellStrip");
    if (!item)
        return made;
    QVariantMap initial{{custom ? QStringLiteral("cellData") : QStringLiteral("cell"), made.shown}};
    if (takesText(component) && made.emphasised)
        initial.insert(QStringLiteral("emphasised"), true);
    if (component == m_subtitledComponent)
        initial.insert(QStringLiteral("subtitle"), made.subtitle);
    component->setInitialProperties(item, initial);
    // The owner's view takes its own height.
    if (width() > 0) {
        const Place at = placeOf(column);
        item->setX(at.rect.x());
        item->setWidth(at.rect.width());
        if (!custom)
            item->setHeight(at.rect.height());
        if (!at.shown || (custom && m_blank))
            item->setVisible(false);
    }
    component->completeCreate();
    item->setParent(const_cast<ListCellStrip *>(this));
    item->setParentItem(const_cast<ListCellStrip *>(this));
    made.item = item;
    made.hidesWhenBlank = item->metaObject()->indexOfProperty("blank") >= 0;
    if (custom)
        connect(item, &QQuickItem::implicitHeightChanged, this, &ListCellStrip::placeSoon);
    return made;
}

void ListCellStrip::rebuild()
{
    for (const Cell &cell : m_items)
        delete cell.item.data();
    m_items.clear();
    m_items.reserve(size_t(m_columns.size()));
    for (int column = 0; column < m_columns.size(); ++column)
        m_items.push_back(make(column));
    placeSoon();
}

void ListCellStrip::handOutValues()
{
    bool remade = false;
    for (size_t column = 0; column < m_items.size(); ++column) {
        Cell &cell = m_items[column];
        const int at = int(column);
        // A value of the other kind (a text where a map was, or the reverse) needs the other cell; a blank
        // row keeps the cells it has, so that a reload through placeholders makes none anew.
        if (!m_blank && componentFor(at) != cell.madeBy) {
            delete cell.item.data();
            cell = make(at);
            remade = true;
            continue;
        }
        handOutValue(cell, at);
        // The owner's view is hidden and shown as the strip turns blank and back.
        remade = remade || (cell.item && cell.madeBy == m_customComponent && cell.item->isVisible() == m_blank);
    }
    if (remade)
        placeSoon();
}

void ListCellStrip::handOutValue(Cell &cell, int column)
{
    if (!cell.item)
        return;
    // A cell that hides itself keeps the value it has while the row is blank: an empty text would make it
    // drop its second line or the owner's view, only to make them again for the row's next value.
    // The owner's view is hidden by the strip while blank (see place()) and keeps its value.
    if (cell.madeBy == m_customComponent) {
        if (!m_blank && valueAt(column) != cell.shown) {
            cell.shown = valueAt(column);
            cell.item->setProperty("cellData", cell.shown);
        }
        return;
    }
    if (cell.hidesWhenBlank && m_blank) {
        if (!cell.hidden) {
            cell.item->setProperty("blank", true);
            cell.hidden = true;
        }
        return;
    }
    QVariant shown = shownAt(column);
    const bool emphasised = emphasisedAt(column);
    // A plain cell's emphasis is told before its text, so that the text is laid out once in its font.
    if (takesText(cell.madeBy) && emphasised != cell.emphasised) {
        cell.item->setProperty("emphasised", emphasised);
        cell.emphasised = emphasised;
    }
    if (cell.madeBy == m_subtitledComponent) {
        if (QString subtitle = subtitleAt(column); subtitle != cell.subtitle) {
            cell.item->setProperty("subtitle", subtitle);
            cell.subtitle = std::move(subtitle);
        }
    }
    if (shown != cell.shown) {
        cell.item->setProperty("cell", shown);
        cell.shown = std::move(shown);
    }
    // Shown again only with the row's own value, so that it never draws the one it kept.
    if (cell.hidden) {
        cell.item->setProperty("blank", false);
        cell.hidden = false;
    }
}

ListCellStrip::Place ListCellStrip::placeOf(int column) const
{
    const qreal full = width();
    qreal x = 0;
    for (int before = 0; before <= column; ++before) {
        const QVariantMap state = m_columns.value(before).toMap();
        const bool shown = state.value(QStringLiteral("visible"), true).toBool();
        const qreal w = shown ? full * state.value(QStringLiteral("share")).toDouble() : 0;
        if (before == column)
            return {shown, QRectF(x, 0, w, height())};
        x += w;
    }
    return {};
}

void ListCellStrip::place()
{
    for (size_t column = 0; column < m_items.size(); ++column)
        if (QQuickItem *item = m_items[column].item) {
            const Place at = placeOf(int(column));
            if (m_items[column].madeBy == m_customComponent) {
                // Centred on the row at the height it wants, as a rich cell stands its owner's view.
                const qreal h = item->implicitHeight();
                item->setVisible(at.shown && !m_blank);
                item->setPosition({at.rect.x(), (at.rect.height() - h) / 2});
                item->setSize({at.rect.width(), h});
                continue;
            }
            item->setVisible(at.shown);
            item->setPosition(at.rect.topLeft());
            item->setSize(at.rect.size());
        }
}

} // namespace movara

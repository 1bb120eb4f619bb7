#include "components/shared/lists/list-column-titles.item.h"

#include "components/shared/lists/list-texts.node.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <utility>

namespace movara {

namespace {

/// Where a centred item's middle lies on its height, as a centring anchor puts it on whole pixels: an odd
/// height's middle is on the lower pixel.
qreal centreOf(qreal height)
{
    return int(height) % 2 ? (height + 1) / 2 : height / 2;
}

} // namespace

ListColumnTitles::ListColumnTitles(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
}

ListColumnTitles::~ListColumnTitles() = default;

void ListColumnTitles::setColumns(const QVariantList &columns)
{
    if (columns == m_columns)
        return;
    // New states of as many columns go to the titles there are.
    const bool remake = columns.size() != m_columns.size();
    m_columns = columns;
    if (isComponentComplete())
        remake ? rebuild() : handOut();
    emit columnsChanged();
}

template <typename T>
void ListColumnTitles::setLook(T &member, const T &value)
{
    if (value == member)
        return;
    member = value;
    if (isComponentComplete())
        handOut();
    emit lookChanged();
}

void ListColumnTitles::setFont(const QFont &font) { setLook(m_font, font); }
void ListColumnTitles::setTextColor(const QColor &color) { setLook(m_textColor, color); }
void ListColumnTitles::setActiveColor(const QColor &color) { setLook(m_activeColor, color); }
void ListColumnTitles::setArrowColor(const QColor &color) { setLook(m_arrowColor, color); }
void ListColumnTitles::setArrowFont(const QFont &font) { setLook(m_arrowFont, font); }
void ListColumnTitles::setSpacing(qreal spacing) { setLook(m_spacing, spacing); }
void ListColumnTitles::setPadding(qreal padding) { setLook(m_padding, padding); }

QQuickItem *ListColumnTitles::titleAt(int column) const
{
    return column >= 0 && size_t(column) < m_items.size() ? m_items[size_t(column)].title.data() : nullptr;
}

QQuickItem *ListColumnTitles::arrowAt(int column) const
{
    return column >= 0 && size_t(column) < m_items.size() ? m_items[size_t(column)].arrow.data() : nullptr;
}

void ListColumnTitles::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ListColumnTitles::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete())
        place();
}

void ListColumnTitles::rebuild()
{
    for (Column &column : m_items) {
        delete column.title.data();
        delete column.arrow.data();
    }
    m_items.clear();
    m_items.resize(size_t(m_columns.size()));
    // The titles first and the arrows after them, each in the columns' order, so that a search by name
    // meets the first column's first.
    for (Column &column : m_items) {
        column.title = new ListCellText(this);
        column.title->setObjectName(QStringLiteral("listColumnTitle"));
        // A title stands at the top of its line, as a text item as high as its text.
        column.title->setCentred(false);
    }
    for (Column &column : m_items) {
        column.arrow = new ListColumnArrow(this);
        column.arrow->setObjectName(QStringLiteral("listColumnArrow"));
    }
    for (Column &column : m_items)
        for (ListCellText *text : {static_cast<ListCellText *>(column.title.data()), static_cast<ListCellText *>(column.arrow.data())})
            connect(text, &ListCellText::drawnChanged, this, &ListColumnTitles::drawSoon);
    handOut();
}

void ListColumnTitles::handOut()
{
    QFont bold = m_font;
    bold.setBold(true);
    for (qsizetype at = 0; at < m_columns.size() && size_t(at) < m_items.size(); ++at) {
        const QVariantMap state = m_columns[at].toMap();
        Column &column = m_items[size_t(at)];
        const bool active = state.value(QStringLiteral("active")).toBool();
        column.sortable = state.value(QStringLiteral("sortable")).toBool();
        column.sortKey = state.value(QStringLiteral("sortKey")).toString();
        column.title->setText(state.value(QStringLiteral("title")).toString());
        column.title->setFont(active ? bold : m_font);
        column.title->setColor(active ? m_activeColor : m_textColor);
        column.arrow->setText(state.value(QStringLiteral("ascending")).toBool() ? QStringLiteral("arrow_upward")
                                                                                : QStringLiteral("arrow_downward"));
        column.arrow->setFont(m_arrowFont);
        column.arrow->setColor(active ? m_activeColor : m_arrowColor);
    }
    place();
}

void ListColumnTitles::place()
{
    const qreal arrowSide = m_arrowFont.pixelSize() > 0 ? qreal(m_arrowFont.pixelSize()) : m_arrowFont.pointSizeF();
    qreal x = 0;
    qreal height = 0;
    for (qsizetype at = 0; at < m_columns.size() && size_t(at) < m_items.size(); ++at) {
        const QVariantMap state = m_columns[at].toMap();
        Column &column = m_items[size_t(at)];
        const bool shown = state.value(QStringLiteral("visible")).toBool();
        column.title->setVisible(shown);
        column.arrow->setVisible(shown && column.sortable);
        if (!shown) {
            column.box = {};
            continue;
        }
        const qreal width = this->width() * state.value(QStringLiteral("share")).toDouble();
        const qreal titleHeight = column.title->textHeight();
        const qreal boxHeight = titleHeight + m_padding;
        // The title and its arrow on one line, centred on the column's height; the arrow keeps its room
        // after the title even where the column has none.
        const qreal lineHeight = column.sortable ? std::max(titleHeight, arrowSide) : titleHeight;
        const qreal top = centreOf(boxHeight) - centreOf(lineHeight);
        const qreal titleWidth = std::min(column.title->naturalWidth(), width - arrowSide - m_spacing);
        column.title->setPosition({x, top});
        column.title->setSize({std::max<qreal>(0, titleWidth), titleHeight});
        column.arrow->setPosition({x + titleWidth + m_spacing, top});
        column.arrow->setSize({arrowSide, arrowSide});
        column.box = QRectF(x, 0, width, boxHeight);
        x += width;
        height = std::max(height, boxHeight);
    }
    setImplicitHeight(height);
    drawSoon();
}

void ListColumnTitles::drawSoon()
{
    m_drawnChanged = true;
    polish();
}

void ListColumnTitles::updatePolish()
{
    QQuickItem::updatePolish();
    // The drawn texts are laid out here, before the frame takes them.
    for (const Column &column : m_items) {
        column.title->glyphRuns();
        column.arrow->glyphRuns();
    }
    if (m_drawnChanged)
        update();
}

QSGNode *ListColumnTitles::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr;
    if (!renderer || renderer->graphicsApi() != QSGRendererInterface::Software) {
        delete old;
        return nullptr;
    }
    if (old && !m_drawnChanged)
        return old;
    m_drawnChanged = false;
    std::vector<ListTextsNode::Text> texts;
    texts.reserve(m_items.size() * 2);
    for (const Column &column : m_items) {
        // By the columns' own states, not by whether the titles are visible now: the node is made while
        // the header may still be hidden (a list made in a page not yet shown), and is kept once it shows.
        if (column.box.isEmpty())
            continue;
        // A title given no room shows nothing, as a text item cut to no width.
        if (column.title->width() > 0 && !column.title->text().isEmpty())
            texts.push_back({column.title->position() + QPointF(0, column.title->lineTop()), column.title->color(),
                             column.title->glyphRuns()});
        // Centred in its square, as a symbol is.
        if (column.sortable)
            texts.push_back({column.arrow->position() +
                                 QPointF((column.arrow->width() - column.arrow->naturalWidth()) / 2, column.arrow->lineTop()),
                             column.arrow->color(), column.arrow->glyphRuns()});
    }
    auto *node = static_cast<ListTextsNode *>(old);
    if (!node)
        node = new ListTextsNode(window());
    // A glyph may reach a little beyond its box (a letter's overhang, an accent above the line).
    node->setTexts(std::move(texts), boundingRect().adjusted(-4, -4, 4, 4));
    return node;
}

int ListColumnTitles::sortableAt(const QPointF &point) const
{
    for (size_t at = 0; at < m_items.size(); ++at)
        if (m_items[at].sortable && m_items[at].box.contains(point))
            return int(at);
    return -1;
}

void ListColumnTitles::mousePressEvent(QMouseEvent *event)
{
    m_pressed = sortableAt(event->position());
    if (m_pressed < 0)
        event->ignore();
}

void ListColumnTitles::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed >= 0 && sortableAt(event->position()) == pressed)
        emit sortRequested(m_items[size_t(pressed)].sortKey);
}

void ListColumnTitles::mouseUngrabEvent()
{
    m_pressed = -1;
}

} // namespace movara

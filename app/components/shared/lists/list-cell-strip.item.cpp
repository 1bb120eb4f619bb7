#include "components/shared/lists/list-cell-strip.item.h"

#include "components/shared/lists/list-cell-chip.item.h"
#include "components/shared/lists/list-cell-pills.h"
#include "components/shared/lists/list-cell-text.item.h"
#include "components/shared/lists/list-row-part.h"
#include "components/shared/lists/list-texts.node.h"
#include "components/shared/lists/shared-picture.item.h"
#include "components/shared/theme.singleton.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <optional>

namespace movara {

ListCellStrip::ListCellStrip(QQuickItem *parent) : QQuickItem(parent) {}

ListCellStrip::~ListCellStrip()
{
    // The item's own destructor takes its texts out of it, which changes whether they show: their signals
    // must no longer reach what is left of the strip.
    for (QQuickItem *child : findChildren<QQuickItem *>())
        disconnect(child, nullptr, this, nullptr);
    for (const QPointer<SharedPictureItem> &picture : m_pictures)
        if (picture)
            picture->setDrawnBy(nullptr);
}

void ListCellStrip::drawPicture(SharedPictureItem *picture)
{
    if (!picture)
        return;
    // A row that changes its kind of leading part drops the old one's picture.
    std::erase_if(m_pictures, [](const QPointer<SharedPictureItem> &drawn) { return drawn.isNull(); });
    m_pictures.emplace_back(picture);
    takePictures();
}

void ListCellStrip::takePictures()
{
    const bool draws = drawsTexts();
    for (const QPointer<SharedPictureItem> &picture : m_pictures)
        if (picture)
            picture->setDrawnBy(draws ? this : nullptr);
    update();
}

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

void ListCellStrip::setPaintsTexts(bool paints)
{
    if (paints == m_paintsTexts)
        return;
    m_paintsTexts = paints;
    // Kept once set: the strip drops its node in its next update, which an item without contents never gets.
    if (paints)
        setFlag(ItemHasContents);
    if (isComponentComplete())
        rebuild();
    takePictures();
    emit paintsTextsChanged();
}

void ListCellStrip::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    handOutTexts();
    emit fontChanged();
}

void ListCellStrip::setEmphasisedFont(const QFont &font)
{
    if (font == m_emphasisedFont)
        return;
    m_emphasisedFont = font;
    handOutTexts();
    emit emphasisedFontChanged();
}

void ListCellStrip::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    handOutTexts();
    emit textColorChanged();
}

void ListCellStrip::setSubtitleFont(const QFont &font)
{
    if (font == m_subtitleFont)
        return;
    m_subtitleFont = font;
    handOutTexts();
    emit subtitleFontChanged();
}

void ListCellStrip::setSubtitleColor(const QColor &color)
{
    if (color == m_subtitleColor)
        return;
    m_subtitleColor = color;
    handOutTexts();
    emit subtitleColorChanged();
}

void ListCellStrip::setDrawsPills(bool draws)
{
    if (draws == m_drawsPills)
        return;
    m_drawsPills = draws;
    if (isComponentComplete())
        rebuild();
    emit drawsPillsChanged();
}

void ListCellStrip::setPillSpacing(qreal spacing)
{
    if (spacing == m_pillSpacing)
        return;
    m_pillSpacing = spacing;
    placeSoon();
    emit pillSpacingChanged();
}

void ListCellStrip::setPillsGap(qreal gap)
{
    if (gap == m_pillsGap)
        return;
    m_pillsGap = gap;
    placeSoon();
    emit pillsGapChanged();
}

void ListCellStrip::handOutTexts()
{
    for (size_t column = 0; column < m_items.size(); ++column)
        handOutText(m_items[column], int(column));
    // A line's height goes with its font, and a second line stands under the first.
    placeSoon();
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

void ListCellStrip::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // In a window that draws the texts the other way, the cells of the other kind are made anew.
    if (change == ItemSceneChange && data.window && m_paintsTexts && isComponentComplete())
        handOutValues();
    if (change == ItemSceneChange && !m_pictures.empty())
        takePictures();
}

void ListCellStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        placeSoon();
    // The pictures stand where they are in the row: moving the strip moves them in its node.
    if (newGeometry.topLeft() != oldGeometry.topLeft() && !m_pictures.empty())
        update();
}

void ListCellStrip::updatePolish()
{
    QQuickItem::updatePolish();
    place();
    // The drawn texts are laid out here, before the frame takes them.
    if (m_textsChanged)
        for (const Cell &cell : m_items)
            if (auto *text = cell.painted != Painted::No ? static_cast<ListCellText *>(cell.item.data()) : nullptr) {
                text->glyphRuns();
                if (cell.subtitleText)
                    cell.subtitleText->glyphRuns();
                for (const Pill &pill : cell.pills)
                    if (pill.label)
                        pill.label->glyphRuns();
            }
}

QSGNode *ListCellStrip::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!drawsTexts() || !window()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<ListTextsNode *>(old);
    if (!node)
        node = new ListTextsNode(window());
    // The pills' frames and the row's pictures ask for a frame whenever their look, place or visibility
    // changes, and say no more: their pictures are taken again on every update, the few there are.
    std::vector<ListTextsNode::Picture> pictures = pillPictures();
    if (!m_pictures.empty()) {
        std::vector<ListTextsNode::Picture> rowPictures = SharedPictureItem::picturesIn(this, m_pictures);
        pictures.insert(pictures.end(), std::make_move_iterator(rowPictures.begin()), std::make_move_iterator(rowPictures.end()));
    }
    node->setPictures(std::move(pictures));
    if (old && !m_textsChanged)
        return node;
    m_textsChanged = false;
    std::vector<ListTextsNode::Text> texts;
    texts.reserve(m_items.size());
    for (const Cell &cell : m_items) {
        auto *text = cell.painted != Painted::No ? static_cast<ListCellText *>(cell.item.data()) : nullptr;
        if (!text || !text->isVisible())
            continue;
        // The pills' labels over their frames, which stand under the strip's own drawing.
        for (const Pill &pill : cell.pills)
            if (pill.frame && pill.frame->isVisible() && pill.label && !pill.label->text().isEmpty())
                texts.push_back({pill.frame->position() + pill.label->position() + QPointF(0, pill.label->lineTop()),
                                 pill.label->color(), pill.label->glyphRuns()});
        if (!text->text().isEmpty())
            texts.push_back({text->position() + QPointF(0, text->lineTop()), text->color(), text->glyphRuns()});
        // The second line stands in the first one's item, as a text item under a text item.
        if (ListCellText *line = cell.subtitleText; line && line->isVisible() && !line->text().isEmpty())
            texts.push_back({text->position() + line->position() + QPointF(0, line->lineTop()), line->color(), line->glyphRuns(),
                             cell.subtitleOpacity});
    }
    // A glyph may reach a little beyond its cell (a letter's overhang, an accent above the line).
    QRectF bounds = boundingRect().adjusted(-4, -4, 4, 4);
    if (!m_claimedArea.isEmpty())
        bounds = bounds.united(m_claimedArea);
    node->setTexts(std::move(texts), bounds);
    return node;
}

std::vector<ListTextsNode::Picture> ListCellStrip::pillPictures() const
{
    std::vector<QPointer<SharedPictureItem>> faces;
    for (const Cell &cell : m_items)
        for (const Pill &pill : cell.pills)
            if (pill.frame)
                faces.emplace_back(pill.frame.data());
    return SharedPictureItem::picturesIn(this, faces);
}

void ListCellStrip::setClaimedArea(const QRectF &area)
{
    if (area == m_claimedArea)
        return;
    m_claimedArea = area;
    // Only the node's bounds change: the texts stay where they are.
    m_textsChanged = true;
    update();
}

void ListCellStrip::textsChanged()
{
    m_textsChanged = true;
    if (window()) {
        polish();
        update();
    }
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

QVariant ListCellStrip::paintedValueAt(int column) const
{
    const QVariant value = valueAt(column);
    if (value.typeId() != QMetaType::QVariantMap)
        return value;
    const QVariantMap map = value.toMap();
    const QVariant painted = map.value(QStringLiteral("painted"));
    return map.contains(QStringLiteral("custom")) && painted.typeId() == QMetaType::QVariantMap ? painted : value;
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

bool ListCellStrip::drawsTexts() const
{
    if (!m_paintsTexts)
        return false;
    // Only a window knows the renderer it got (a window falls back to the software one where it has no
    // graphics). Outside one, the strip goes by the last window a strip was in, so that a row made before
    // it is shown, or taken out of its window as it goes, makes no cells of the other kind.
    static bool softwareSeen = false;
    if (const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr)
        softwareSeen = renderer->graphicsApi() == QSGRendererInterface::Software;
    return softwareSeen;
}

ListCellStrip::Painted ListCellStrip::paintedAt(int column) const
{
    if (!drawsTexts())
        return Painted::No;
    const QVariant value = paintedValueAt(column);
    if (isPlainCellValue(value))
        return Painted::Text;
    if (isSubtitledCellValue(value))
        return Painted::Subtitled;
    // Pills beside a text drawn on one line; wrapped lines and the owner's views are the rich cell's.
    if (m_drawsPills && value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        if (!map.contains(QStringLiteral("custom")) && map.value(QStringLiteral("lines")).toInt() <= 1 &&
            !map.value(QStringLiteral("chips")).toList().isEmpty())
            return Painted::Pills;
    }
    return Painted::No;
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

ListCellStrip::Cell ListCellStrip::makePainted(int column, Painted kind) const
{
    auto *strip = const_cast<ListCellStrip *>(this);
    auto *text = new ListCellText;
    text->setObjectName(QStringLiteral("cellText"));
    Cell made;
    made.item = text;
    made.painted = kind;
    // A text with more under it or beside it stands at its line's top, as high as its line.
    if (kind != Painted::Text) {
        text->setCentred(false);
        connect(text, &QQuickItem::yChanged, strip, &ListCellStrip::textsChanged);
    }
    if (kind == Painted::Subtitled)
        made.subtitleText = makeSubtitle(text);
    // In the strip before its texts, so that a screen reader's names reach them; given its texts before its
    // size, so that it is laid out once, when it is placed.
    text->setParent(strip);
    text->setParentItem(strip);
    handOutText(made, column);
    if (width() > 0)
        placePainted(made, placeOf(column));
    connect(text, &ListCellText::drawnChanged, strip, &ListCellStrip::textsChanged);
    connect(text, &QQuickItem::visibleChanged, strip, &ListCellStrip::textsChanged);
    connect(text, &QQuickItem::xChanged, strip, &ListCellStrip::textsChanged);
    return made;
}

ListCellText *ListCellStrip::makeSubtitle(ListCellText *text) const
{
    auto *strip = const_cast<ListCellStrip *>(this);
    // The second line is the first one's child, as the text items have it, and stands at its top.
    auto *line = new ListCellText(text);
    line->setObjectName(QStringLiteral("cellSubtitle"));
    line->setParent(text);
    line->setCentred(false);
    connect(line, &ListCellText::drawnChanged, strip, &ListCellStrip::textsChanged);
    connect(line, &QQuickItem::visibleChanged, strip, &ListCellStrip::textsChanged);
    connect(line, &QQuickItem::xChanged, strip, &ListCellStrip::textsChanged);
    connect(line, &QQuickItem::yChanged, strip, &ListCellStrip::textsChanged);
    return line;
}

ListCellStrip::Pill ListCellStrip::makePill(const QVariant &chip) const
{
    auto *strip = const_cast<ListCellStrip *>(this);
    QQmlEngine *engine = qmlEngine(this);
    auto *frame = new ListCellChip(engine ? Theme::create(engine, engine) : nullptr);
    QQmlEngine::setContextForObject(frame, qmlContext(this));
    frame->setChip(chip);
    frame->setParent(strip);
    frame->setParentItem(strip);
    // Under the strip's own drawing, which draws the label over it; a frame that is a shared picture the
    // strip draws in its own node too, as the software renderer would paint a stroked rounded rectangle
    // for every pill of every row.
    frame->setZ(-1);
    frame->setDrawnBy(strip);
    auto *label = new ListCellText(frame);
    label->setObjectName(QStringLiteral("chipLabel"));
    label->setParent(frame);
    label->setCentred(false);
    label->setFont(frame->labelFont());
    label->setColor(frame->labelColor());
    label->setText(chip.toMap().value(QStringLiteral("label")).toString());
    connect(frame, &ListCellChip::looksChanged, strip, &ListCellStrip::pillLooksChanged);
    connect(label, &ListCellText::drawnChanged, strip, &ListCellStrip::textsChanged);
    connect(frame, &QQuickItem::visibleChanged, strip, &ListCellStrip::textsChanged);
    connect(frame, &QQuickItem::xChanged, strip, &ListCellStrip::textsChanged);
    connect(frame, &QQuickItem::yChanged, strip, &ListCellStrip::textsChanged);
    return {frame, label, chip};
}

void ListCellStrip::handOutPills(Cell &cell, const QVariantList &chips) const
{
    if (cell.pills.size() > size_t(chips.size()))
        const_cast<ListCellStrip *>(this)->textsChanged();
    while (cell.pills.size() > size_t(chips.size())) {
        delete cell.pills.back().frame.data();
        cell.pills.pop_back();
    }
    for (qsizetype at = 0; at < chips.size(); ++at) {
        if (size_t(at) == cell.pills.size()) {
            cell.pills.push_back(makePill(chips.at(at)));
            continue;
        }
        Pill &pill = cell.pills[size_t(at)];
        if (!pill.frame || pill.chip == chips.at(at))
            continue;
        pill.chip = chips.at(at);
        pill.frame->setChip(pill.chip);
        pill.label->setText(pill.chip.toMap().value(QStringLiteral("label")).toString());
    }
}

void ListCellStrip::pillLooksChanged()
{
    for (Cell &cell : m_items)
        for (Pill &pill : cell.pills)
            if (pill.frame && pill.label) {
                pill.label->setFont(pill.frame->labelFont());
                pill.label->setColor(pill.frame->labelColor());
            }
    placeSoon();
}

void ListCellStrip::placePainted(const Cell &cell, const Place &at) const
{
    if (cell.painted == Painted::Pills) {
        placePills(cell, at);
        return;
    }
    auto *text = static_cast<ListCellText *>(cell.item.data());
    text->setVisible(at.shown);
    ListCellText *line = cell.subtitleText;
    if (!line) {
        text->setPosition(at.rect.topLeft());
        text->setSize(at.rect.size());
        return;
    }
    // Each line's height comes from its text as laid out for its width.
    text->setWidth(at.rect.width());
    line->setWidth(at.rect.width());
    const qreal textHeight = text->textHeight();
    const qreal lineHeight = line->textHeight();
    text->setHeight(textHeight);
    line->setHeight(lineHeight);
    text->setPosition({at.rect.x(), (at.rect.height() - textHeight - cell.subtitleGap - lineHeight) / 2});
    line->setPosition({0, textHeight + cell.subtitleGap});
}

void ListCellStrip::placePills(const Cell &cell, const Place &at) const
{
    auto *text = static_cast<ListCellText *>(cell.item.data());
    text->setVisible(at.shown);
    const qreal w = at.rect.width();
    const qreal h = at.rect.height();
    ListCellText *line = cell.subtitleText;
    const bool hasLine = line && !line->text().isEmpty();
    const qreal textHeight = text->textHeight();
    const qreal lineHeight = hasLine ? line->textHeight() : 0;
    const qreal block = textHeight + lineHeight;
    // The rich cell keeps 2 pixels between a text and the pills under it.
    const qreal gap = cell.pillsInline ? m_pillsGap : 2;
    const std::optional<qreal> wrapWidth = cell.pillsInline ? std::nullopt : std::optional<qreal>(w);
    // Each pill its label's natural size with its margins; the pills flow as the rich cell's do, on the
    // text's line after it, or under it wrapping at the column's width. A row's height is the list's, so a pill
    // that would leave the cell (past the lines the row has room for, or past the column into the next one) is
    // not drawn: it would lie over the next row's or column's pills.
    const QSizeF room(cell.pillsInline ? w - gap : w, cell.pillsInline ? h : h - block - gap);
    std::vector<QSizeF> all;
    all.reserve(cell.pills.size());
    for (const Pill &pill : cell.pills) {
        if (!pill.frame)
            continue;
        const QSizeF label(pill.label->naturalWidth(), pill.label->textHeight());
        pill.label->setPosition({6, 2});
        pill.label->setSize(label);
        pill.frame->setSize(label + QSizeF(12, 4));
        all.push_back(pill.frame->size());
    }
    const std::vector<bool> fits = pillsThatFit(all, m_pillSpacing, wrapWidth, room);
    std::vector<QSizeF> sizes;
    std::vector<bool> kept;
    kept.reserve(cell.pills.size());
    size_t made = 0;
    for (const Pill &pill : cell.pills) {
        const bool fit = pill.frame && fits[made];
        if (pill.frame) {
            if (fit)
                sizes.push_back(all[made]);
            ++made;
            pill.frame->setVisible(fit && at.shown && !m_blank);
        }
        kept.push_back(fit);
    }
    const PillsFlow flow = flowPills(sizes, m_pillSpacing, wrapWidth);
    const qreal textWidth = cell.pillsInline ? std::max<qreal>(0, std::min(text->naturalWidth(), w - gap - flow.size.width())) : w;
    text->setSize({textWidth, textHeight});
    text->setPosition({at.rect.x(), cell.pillsInline ? (h - block) / 2 : (h - block - gap - flow.size.height()) / 2});
    if (line) {
        line->setVisible(hasLine);
        line->setSize({w, lineHeight});
        line->setPosition({0, textHeight});
    }
    const QPointF flowAt(at.rect.x() + (cell.pillsInline ? textWidth + gap : 0),
                         cell.pillsInline ? (h - flow.size.height()) / 2 : (h + block + gap - flow.size.height()) / 2);
    size_t placed = 0;
    for (size_t i = 0; i < cell.pills.size(); ++i)
        if (kept[i])
            cell.pills[i].frame->setPosition(flowAt + flow.at[placed++]);
}

void ListCellStrip::handOutText(Cell &cell, int column) const
{
    auto *text = cell.painted != Painted::No ? static_cast<ListCellText *>(cell.item.data()) : nullptr;
    if (!text)
        return;
    const QVariant value = m_blank ? QVariant() : paintedValueAt(column);
    const QVariantMap map = value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
    const bool emphasised = stripIsEmphasised(value);
    text->setFont(emphasised ? m_emphasisedFont : m_font);
    text->setColor(m_textColor);
    const QVariant shown = m_blank ? QVariant(QString()) : stripPlainShown(value);
    text->setText(shown.isNull() ? QString() : shown.toString());
    cell.shown = shown;
    cell.emphasised = emphasised;
    const QString subtitle = stripSubtitle(map);
    cell.subtitleGap = map.value(QStringLiteral("gap")).toReal();
    cell.subtitleOpacity = map.value(QStringLiteral("subtitleOpacity"), 1.0).toReal();
    const bool fadedSubtitle = map.contains(QStringLiteral("subtitleOpacity"));
    // A cell with pills makes its second line only once a value has one.
    if (cell.painted == Painted::Pills && !cell.subtitleText && !subtitle.isEmpty())
        cell.subtitleText = makeSubtitle(text);
    if (ListCellText *line = cell.subtitleText) {
        line->setFont(m_subtitleFont);
        line->setColor(fadedSubtitle ? m_textColor : m_subtitleColor);
        line->setText(subtitle);
    }
    // A blank row hides the pills it has and keeps them for its next value.
    if (cell.painted == Painted::Pills && !m_blank) {
        cell.pillsInline = map.value(QStringLiteral("inline")).toBool();
        handOutPills(cell, map.value(QStringLiteral("chips")).toList());
    }
}

ListCellStrip::Cell ListCellStrip::make(int column) const
{
    if (const Painted kind = paintedAt(column); kind != Painted::No)
        return makePainted(column, kind);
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
    if (component == m_component && item->metaObject()->indexOfProperty("keepsPillsInside") >= 0)
        initial.insert(QStringLiteral("keepsPillsInside"), true);
    if (component == m_subtitledComponent)
        initial.insert(QStringLiteral("subtitle"), made.subtitle);
    // A cell made for all rows gets the owner's view from the strip rather than from where it was declared.
    if (component == m_component && m_customComponent && item->metaObject()->indexOfProperty("customCell") >= 0)
        initial.insert(QStringLiteral("customCell"), QVariant::fromValue(m_customComponent.data()));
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

void ListCellStrip::drop(Cell &cell)
{
    // The pills' frames stand in the strip beside the cell's text, not in it.
    for (const Pill &pill : cell.pills)
        delete pill.frame.data();
    cell.pills.clear();
    delete cell.item.data();
}

void ListCellStrip::rebuild()
{
    for (Cell &cell : m_items)
        drop(cell);
    textsChanged();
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
        if (!m_blank && (paintedAt(at) != cell.painted || (cell.painted == Painted::No && componentFor(at) != cell.madeBy))) {
            if (cell.painted != Painted::No)
                textsChanged();
            drop(cell);
            cell = make(at);
            remade = true;
            continue;
        }
        handOutValue(cell, at);
        // The owner's view is hidden and shown as the strip turns blank and back.
        remade = remade || (cell.item && cell.painted == Painted::No && cell.madeBy == m_customComponent && cell.item->isVisible() == m_blank);
    }
    if (remade)
        placeSoon();
}

void ListCellStrip::handOutValue(Cell &cell, int column)
{
    if (!cell.item)
        return;
    if (cell.painted != Painted::No) {
        handOutText(cell, column);
        // The pills are shown and hidden, and flow anew, where they are placed.
        if (cell.painted == Painted::Pills)
            placeSoon();
        return;
    }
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
            if (m_items[column].painted != Painted::No) {
                placePainted(m_items[column], at);
                continue;
            }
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

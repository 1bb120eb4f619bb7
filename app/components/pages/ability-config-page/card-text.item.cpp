#include "components/pages/ability-config-page/card-text.item.h"

#include "components/pages/ability-config-page/text-lines.h"
#include "components/shared/lists/item-accessibility.h"
#include "components/shared/lists/list-texts.node.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTextOption>

namespace movara {

namespace {

/// Room around the lines for the glyphs' ink that reaches past their advances.
constexpr qreal kInkMargin = 3;

bool isPainterRendered(const QQuickWindow *window)
{
    const QSGRendererInterface *renderer = window->rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

/// The text item that draws a card's text under a renderer of its own glyphs, made from one component per
/// engine; a screen reader reads the card's text instead.
QQmlComponent *drawingTextComponent(QQmlEngine *engine)
{
    static QHash<QQmlEngine *, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent> &component = components[engine];
    if (!component) {
        component = new QQmlComponent(engine, engine);
        component->setData("import QtQuick\nText { Accessible.ignored: true }", QUrl());
    }
    return component;
}

} // namespace

CardText::CardText(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void CardText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_accessible)
        m_accessible->setProperty("name", m_text);
    layOut();
    emit textChanged();
}

void CardText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    layOut();
    emit fontChanged();
}

void CardText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    passOn();
    update();
    emit colorChanged();
}

void CardText::setWraps(bool wraps)
{
    if (wraps == m_wraps)
        return;
    m_wraps = wraps;
    layOut();
    emit wrapsChanged();
}

void CardText::setElides(bool elides)
{
    if (elides == m_elides)
        return;
    m_elides = elides;
    layOut();
    emit elidesChanged();
}

void CardText::setCentred(bool centred)
{
    if (centred == m_centred)
        return;
    m_centred = centred;
    passOn();
    update();
    emit centredChanged();
}

void CardText::componentComplete()
{
    QQuickItem::componentComplete();
    // Laid out once with every property it was made with.
    layOut();
    if (watchScreenReader<&CardText::describeForScreenReader>(this))
        describeForScreenReader();
}

void CardText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_drawingText && newGeometry.width() != oldGeometry.width())
        m_drawingText->setWidth(newGeometry.width());
    // A width the text fits in on one line, or none yet, shows the one line: only a break or an ellipsis
    // changes the glyphs, and a centred line moves with the width.
    if (newGeometry.width() == oldGeometry.width())
        return;
    const auto changesGlyphs = [this](qreal width) { return breaksIn(width) || elidesIn(width); };
    if (changesGlyphs(newGeometry.width()) || changesGlyphs(oldGeometry.width()))
        layOut();
    else if (m_centred)
        update();
}

void CardText::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window && !isPainterRendered(data.window))
        makeDrawingText();
}

void CardText::makeDrawingText()
{
    QQmlEngine *engine = qmlEngine(this);
    if (m_drawingText || !engine)
        return;
    m_drawingText = qobject_cast<QQuickItem *>(drawingTextComponent(engine)->create(qmlContext(this)));
    if (!m_drawingText)
        return;
    QQmlEngine::setObjectOwnership(m_drawingText, QQmlEngine::CppOwnership);
    m_drawingText->setParent(this);
    m_drawingText->setParentItem(this);
    passOn();
    update();
}

void CardText::passOn()
{
    if (!m_drawingText)
        return;
    m_drawingText->setProperty("text", m_text);
    m_drawingText->setProperty("font", m_font);
    m_drawingText->setProperty("color", m_color);
    // Text.Wrap and Text.NoWrap, which are QTextOption's modes.
    m_drawingText->setProperty("wrapMode", int(m_wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap));
    m_drawingText->setProperty("elide", int(m_elides ? Qt::ElideRight : Qt::ElideNone));
    m_drawingText->setProperty("horizontalAlignment", int(m_centred ? Qt::AlignHCenter : Qt::AlignLeft));
    m_drawingText->setWidth(width());
}

void CardText::layOut()
{
    if (!isComponentComplete())
        return;
    textLines::Shaped lines = textLines::shapedLine(m_text, m_font);
    m_naturalWidth = lines.size.width();
    if (breaksIn(width()))
        lines = textLines::shapedBlock(m_text, m_font, width());
    else if (elidesIn(width()))
        lines = textLines::shapedLine(QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, width()), m_font);
    m_runs = std::move(lines.runs);
    m_blockSize = lines.size;
    passOn();
    setImplicitSize(m_naturalWidth, m_blockSize.height());
    update();
}

QSGNode *CardText::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_runs.isEmpty() || m_drawingText || !isPainterRendered(window())) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<ListTextsNode *>(old);
    if (!node)
        node = new ListTextsNode(window());
    const QRectF inked = QRectF(QPointF(0, 0), m_blockSize).adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    node->setTexts({{QPointF(lineStart(), 0), m_color, m_runs}}, inked.translated(lineStart(), 0));
    return node;
}

qreal CardText::lineStart() const
{
    if (!m_centred)
        return 0;
    // As a text item centres its line: in the 64ths of a pixel its lines are laid out in, halved as whole
    // 64ths, which keeps the glyphs on the same fractions of a pixel.
    const int room = qRound(width() * 64) - qRound(m_blockSize.width() * 64);
    return qreal(room / 2) / 64;
}

void CardText::describeForScreenReader()
{
    if (m_accessible)
        return;
    m_accessible = accessibleOf(this, qmlContext(this));
    if (!m_accessible)
        return;
    m_accessible->setProperty("role", QVariant::fromValue(QAccessible::StaticText));
    m_accessible->setProperty("name", m_text);
}

} // namespace movara

#include "drag-list-card-title.item.h"

#include "components/shared/exercises/exercise-card.h"
#include "components/shared/lists/list-texts.node.h"
#include "components/shared/theme.singleton.h"

#include <QFontMetricsF>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>

namespace movara {

namespace {

/// The text item that shrinks a name to fit and cuts what still does not fit, made once per engine.
QQmlComponent *fittedTextComponent(QQmlEngine *engine)
{
    static QHash<QQmlEngine *, QPointer<QQmlComponent>> made;
    QPointer<QQmlComponent> &component = made[engine];
    if (!component) {
        component = new QQmlComponent(engine, engine);
        component->setData(QByteArrayLiteral("import QtQuick\n"
                                             "Text {\n"
                                             "    maximumLineCount: 1\n"
                                             "    elide: Text.ElideRight\n"
                                             "    fontSizeMode: Text.HorizontalFit\n"
                                             "    minimumPixelSize: ")
                               + QByteArray::number(DragListCardTitle::kMinimumPixelSize)
                               + QByteArrayLiteral("\n"
                                                   // The title reads itself to screen readers.
                                                   "    Accessible.ignored: true\n"
                                                   "}\n"),
                           QUrl(QStringLiteral("drag-list-card-fitted-title.qml")));
    }
    return component;
}

} // namespace

DragListCardTitle::DragListCardTitle(QQuickItem *parent) : ListCellText(parent)
{
    setFlag(ItemHasContents);
    // A text item of its own height has its line at the top.
    setCentred(false);
    connect(this, &ListCellText::drawnChanged, this, &DragListCardTitle::drawnAnew);
}

void DragListCardTitle::classBegin()
{
    ListCellText::classBegin();
    // The look is taken before the card's bindings read the title's height.
    if (QQmlEngine *engine = qmlEngine(this))
        m_theme = Theme::create(engine, engine);
    takeLook();
}

void DragListCardTitle::componentComplete()
{
    ListCellText::componentComplete();
    if (m_theme)
        connect(m_theme, &Theme::changed, this, &DragListCardTitle::takeLook);
    // Under another renderer the text item draws every name: it is made with the card rather than a frame on.
    if (!paintsItself())
        choose();
    else
        polish();
}

void DragListCardTitle::takeLook()
{
    if (!m_theme)
        return;
    QFont font;
    font.setFamily(m_theme->titleMedium().font.family());
    font.setWeight(QFont::Bold);
    font.setPixelSize(ExerciseTitleLook::maxFontSize(false, false, false));
    setFont(font);
    setColor(m_theme->text());
    if (!m_fitted)
        setImplicitHeight(std::ceil(QFontMetricsF(font).height()));
    handOutToFitted();
}

bool DragListCardTitle::paintsItself() const
{
    // Only a window knows the renderer it got; outside one the title goes by the last window it saw.
    static bool softwareSeen = false;
    if (const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr)
        softwareSeen = renderer->graphicsApi() == QSGRendererInterface::Software;
    return softwareSeen;
}

void DragListCardTitle::choose()
{
    // A name wider than its width at the title's size shrinks, which only the text item does.
    const bool fitted = !paintsItself() || isTruncated();
    if (fitted && !m_fitted) {
        makeFitted();
    } else if (!fitted && m_fitted) {
        delete m_fitted.data();
        setImplicitSize(naturalWidth(), textHeight());
        emit fittedChanged();
        update();
        if (m_drawnBy)
            m_drawnBy->update();
    } else if (m_fitted) {
        takeFittedSize();
    }
}

void DragListCardTitle::makeFitted()
{
    QQmlContext *context = qmlContext(this);
    QQmlComponent *component = context ? fittedTextComponent(context->engine()) : nullptr;
    QObject *made = component ? component->beginCreate(context) : nullptr;
    auto *text = qobject_cast<QQuickItem *>(made);
    if (!text) {
        delete made;
        return;
    }
    text->setParentItem(this);
    m_fitted = text;
    handOutToFitted();
    component->completeCreate();
    // The title is as large as the text item makes the name, as with the text item in its place.
    connect(text, &QQuickItem::implicitWidthChanged, this, &DragListCardTitle::takeFittedSize);
    connect(text, &QQuickItem::implicitHeightChanged, this, &DragListCardTitle::takeFittedSize);
    takeFittedSize();
    emit fittedChanged();
    update();
    if (m_drawnBy)
        m_drawnBy->update();
}

void DragListCardTitle::takeFittedSize()
{
    if (m_fitted)
        setImplicitSize(m_fitted->implicitWidth(), m_fitted->implicitHeight());
}

void DragListCardTitle::handOutToFitted()
{
    if (!m_fitted)
        return;
    m_fitted->setProperty("text", text());
    m_fitted->setProperty("font", font());
    m_fitted->setProperty("color", color());
    m_fitted->setWidth(width());
}

void DragListCardTitle::setDrawnBy(QQuickItem *drawer)
{
    if (m_drawnBy == drawer)
        return;
    if (m_drawnBy)
        m_drawnBy->update();
    m_drawnBy = drawer;
    m_drawnChanged = true;
    update();
    if (m_drawnBy)
        m_drawnBy->update();
}

std::optional<ListTextsNode::Text> DragListCardTitle::handedText(QQuickItem *into)
{
    if (m_fitted || !window() || text().isEmpty() || !paintsItself() || !isVisible() || opacity() <= 0)
        return std::nullopt;
    return ListTextsNode::Text{mapToItem(into, QPointF(0, lineTop())), color(), glyphRuns(), opacity()};
}

QRectF DragListCardTitle::handedBounds(QQuickItem *into) const
{
    // A glyph may reach a little beyond its line (a letter's overhang, an accent above it).
    return mapRectToItem(into, boundingRect().adjusted(-4, -4, 4, 4));
}

void DragListCardTitle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ListCellText::geometryChange(newGeometry, oldGeometry);
    if (m_fitted && newGeometry.width() != oldGeometry.width())
        m_fitted->setWidth(newGeometry.width());
    // The item drawing the name draws it where the title stands in it.
    if (m_drawnBy && newGeometry.topLeft() != oldGeometry.topLeft())
        m_drawnBy->update();
}

void DragListCardTitle::itemChange(ItemChange change, const ItemChangeData &data)
{
    ListCellText::itemChange(change, data);
    // Another window may paint another way.
    if (change == ItemSceneChange && data.window && isComponentComplete())
        polish();
    if (m_drawnBy && (change == ItemVisibleHasChanged || change == ItemOpacityHasChanged))
        m_drawnBy->update();
}

void DragListCardTitle::drawnAnew()
{
    m_drawnChanged = true;
    if (m_fitted)
        handOutToFitted();
    if (isComponentComplete() && window()) {
        polish();
        update();
        if (m_drawnBy)
            m_drawnBy->update();
    }
}

void DragListCardTitle::updatePolish()
{
    ListCellText::updatePolish();
    choose();
}

QSGNode *DragListCardTitle::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_drawnBy || m_fitted || !window() || text().isEmpty() || !paintsItself()) {
        delete old;
        m_drawnChanged = true;
        return nullptr;
    }
    if (old && !m_drawnChanged)
        return old;
    auto *node = old ? static_cast<ListTextsNode *>(old) : new ListTextsNode(window());
    m_drawnChanged = false;
    // A glyph may reach a little beyond its line (a letter's overhang, an accent above it).
    node->setTexts({{QPointF(0, lineTop()), color(), glyphRuns()}}, boundingRect().adjusted(-4, -4, 4, 4));
    return node;
}

} // namespace movara

#include "components/pages/ability-config-page/collapsible-body.item.h"

#include <QQmlContext>
#include <QVariantAnimation>

namespace movara {

namespace {

constexpr int kSlideMs = 200;

} // namespace

// Hidden while it holds nothing: a closed section of every card would be an empty node of the scene more.
CollapsibleBody::CollapsibleBody(QQuickItem *parent) : QQuickItem(parent) { setVisible(false); }

void CollapsibleBody::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    if (isComponentComplete()) {
        m_slides = true;
        if (expanded)
            makeContent();
        followContent();
    }
    emit expandedChanged();
}

void CollapsibleBody::setContent(QQmlComponent *content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
}

void CollapsibleBody::setInset(qreal inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    placeContent();
    emit insetChanged();
}

void CollapsibleBody::setBottomPadding(qreal padding)
{
    if (padding == m_bottomPadding)
        return;
    m_bottomPadding = padding;
    followContent();
    emit bottomPaddingChanged();
}

void CollapsibleBody::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_expanded)
        makeContent();
    followContent();
}

void CollapsibleBody::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        placeContent();
}

void CollapsibleBody::makeContent()
{
    if (m_body || !m_content)
        return;
    QQmlContext *context = m_content->creationContext() ? m_content->creationContext() : qmlContext(this);
    QObject *object = m_content->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qWarning("CollapsibleBody: %s", qPrintable(m_content->errorString()));
        return;
    }
    // Clipped from its first content on, which it hides as it closes: a body never opened holds nothing to
    // clip, and each clip is a node more that a card's list draws and takes away.
    setClip(true);
    setVisible(true);
    item->setParent(this);
    item->setParentItem(this);
    m_body = item;
    // Given its width before it completes, so that what it lays out by its width is laid out once.
    placeContent();
    m_content->completeCreate();
    connect(item, &QQuickItem::implicitHeightChanged, this, &CollapsibleBody::followContent);
}

void CollapsibleBody::placeContent()
{
    if (!m_body)
        return;
    m_body->setPosition({m_inset, 0});
    m_body->setWidth(width() - 2 * m_inset);
}

void CollapsibleBody::followContent()
{
    if (!isComponentComplete())
        return;
    const qreal target = m_expanded && m_body ? m_body->implicitHeight() + m_bottomPadding : 0;
    if (!m_slides) {
        setHeight(target);
        return;
    }
    // As a behaviour on the height: every new target starts a whole slide from where the body stands.
    if (m_slide)
        m_slide->stop();
    if (target == height())
        return;
    // Made with the first slide: most sections of a page are never opened or closed.
    if (!m_slide) {
        m_slide = new QVariantAnimation(this);
        m_slide->setDuration(kSlideMs);
        connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &height) { setHeight(height.toReal()); });
    }
    m_slide->setStartValue(height());
    m_slide->setEndValue(target);
    m_slide->start();
}

} // namespace movara

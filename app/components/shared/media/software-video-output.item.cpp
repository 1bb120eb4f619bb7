#include "components/shared/media/software-video-output.item.h"

#include "players/media-module.h"

#include <QPainter>
#include <QSGRendererInterface>
#include <QQuickWindow>

namespace movara {

SoftwareVideoOutput::SoftwareVideoOutput(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_sink(makeVideoSink(this, [this](const QImage &frame) { frameArrived(frame); }))
{
    updateNeeded();
}

void SoftwareVideoOutput::updateNeeded()
{
    const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr;
    const bool needed = renderer ? renderer->graphicsApi() == QSGRendererInterface::Software
                                 : QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    if (needed == m_needed)
        return;
    m_needed = needed;
    emit neededChanged();
}

void SoftwareVideoOutput::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange)
        updateNeeded();
}

void SoftwareVideoOutput::frameArrived(const QImage &frame)
{
    const bool showed = showsFrame();
    m_frame = frame;
    if (showed != showsFrame())
        emit showsFrameChanged();
    update();
}

void SoftwareVideoOutput::paint(QPainter *painter)
{
    if (m_frame.isNull())
        return;
    const QSizeF fitted = QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF box(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(box, m_frame);
}

} // namespace movara

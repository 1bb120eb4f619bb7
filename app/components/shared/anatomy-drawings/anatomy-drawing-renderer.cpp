#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"

#include <QCache>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <mutex>

namespace movara::anatomy {

QString documentForRenderer(const QString &document)
{
    static const QRegularExpression eightDigits(QStringLiteral("fill:#([0-9a-fA-F]{6})([0-9a-fA-F]{2})"));
    QString result;
    result.reserve(document.size() + document.size() / 8);
    qsizetype from = 0;
    for (auto match = eightDigits.globalMatch(document); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += QStringView(document).mid(from, found.capturedStart() - from);
        const int alpha = found.captured(2).toInt(nullptr, 16);
        result += QStringLiteral("fill:#") + found.captured(1) + QStringLiteral(";fill-opacity:") +
                  QString::number(alpha / 255.0, 'g', 4);
        from = found.capturedEnd();
    }
    result += QStringView(document).mid(from);
    return result;
}

QImage renderAnatomyDocument(const QString &document, const QSize &size)
{
    static QCache<QString, QImage> images(64);
    static std::mutex guard;
    const QString key = QString::number(size.width()) + u'x' + QString::number(size.height()) + u':' + document;
    {
        const std::lock_guard lock(guard);
        if (const QImage *image = images.object(key))
            return *image;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(documentForRenderer(document).toUtf8());
    if (renderer.isValid() && !size.isEmpty()) {
        // Fitted whole and centred, in the drawing's own proportions.
        const QSizeF natural = renderer.viewBoxF().size();
        QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
        const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    const std::lock_guard lock(guard);
    images.insert(key, new QImage(image));
    return image;
}

AnatomyDrawing::AnatomyDrawing(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void AnatomyDrawing::setDocument(const QString &document)
{
    if (document == m_document)
        return;
    m_document = document;
    emit documentChanged();
    update();
}

void AnatomyDrawing::paint(QPainter *painter)
{
    if (m_document.isEmpty())
        return;
    const QSize size(qRound(width()), qRound(height()));
    painter->drawImage(QPointF(0, 0), renderAnatomyDocument(m_document, size));
}

} // namespace movara::anatomy

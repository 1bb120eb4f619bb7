#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <mutex>

namespace movara::anatomy {

namespace {

/// Images drawn once per key and kept: lists show many drawings alike, and the views may draw from the
/// render thread while the interface thread makes another.
class DrawnImages {
public:
    explicit DrawnImages(int capacity) : m_images(capacity) {}

    template <typename Draw> QImage get(const QString &key, const QSize &size, Draw &&draw)
    {
        {
            const std::lock_guard lock(m_guard);
            if (const QImage *image = m_images.object(key))
                return *image;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!size.isEmpty()) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter);
        }
        const std::lock_guard lock(m_guard);
        m_images.insert(key, new QImage(image));
        return image;
    }

private:
    QCache<QString, QImage> m_images;
    std::mutex m_guard;
};

QString sizeKey(const QSize &size)
{
    return QString::number(size.width()) + u'x' + QString::number(size.height()) + u':';
}

} // namespace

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
    static DrawnImages images(64);
    return images.get(sizeKey(size) + document, size, [&](QPainter &painter) {
        QSvgRenderer renderer(documentForRenderer(document).toUtf8());
        if (!renderer.isValid())
            return;
        // Fitted whole and centred, in the drawing's own proportions.
        const QSizeF fitted = renderer.viewBoxF().size().scaled(QSizeF(size), Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF((size.width() - fitted.width()) / 2,
                                                 (size.height() - fitted.height()) / 2),
                                         fitted));
    });
}

QImage renderAnatomyCard(const QString &document, const QSize &size, const QColor &color, qreal radius)
{
    static DrawnImages cards(256);
    const QString key = sizeKey(size) + color.name(QColor::HexArgb) + u':' + QString::number(radius) + u':' + document;
    return cards.get(key, size, [&](QPainter &painter) {
        QPainterPath box;
        box.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
        painter.fillPath(box, color);
        if (document.isEmpty())
            return;
        // The drawing reaches the card's edges: it is cut to the rounded box, which no clip of the software
        // scene graph does.
        painter.setClipPath(box);
        painter.drawImage(QPointF(0, 0), renderAnatomyDocument(document, size));
    });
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

void AnatomyDrawing::setCardColor(const QColor &color)
{
    if (color == m_cardColor)
        return;
    m_cardColor = color;
    emit cardChanged();
    update();
}

void AnatomyDrawing::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit cardChanged();
    update();
}

void AnatomyDrawing::paint(QPainter *painter)
{
    const QSize size(qRound(width()), qRound(height()));
    if (m_cardColor.alpha() > 0)
        painter->drawImage(QPointF(0, 0), renderAnatomyCard(m_document, size, m_cardColor, m_radius));
    else if (!m_document.isEmpty())
        painter->drawImage(QPointF(0, 0), renderAnatomyDocument(m_document, size));
}

namespace {

constexpr qreal kCardGap = 8;
// Wrapped lines stand further apart than the cards within a line.
constexpr qreal kLineGap = 16;

} // namespace

AnatomyCardStrip::AnatomyCardStrip(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void AnatomyCardStrip::setDocuments(const QStringList &documents)
{
    if (documents == m_documents)
        return;
    m_documents = documents;
    relayout();
}

void AnatomyCardStrip::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void AnatomyCardStrip::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (contains(event->position()))
        emit tapped();
}

void AnatomyCardStrip::setCardWidth(qreal width)
{
    if (qFuzzyCompare(width, m_cardSize.width()))
        return;
    m_cardSize.setWidth(width);
    relayout();
}

void AnatomyCardStrip::setCardHeight(qreal height)
{
    if (qFuzzyCompare(height, m_cardSize.height()))
        return;
    m_cardSize.setHeight(height);
    relayout();
}

void AnatomyCardStrip::setWrap(bool wrap)
{
    if (wrap == m_wrap)
        return;
    m_wrap = wrap;
    relayout();
}

void AnatomyCardStrip::setCardColor(const QColor &color)
{
    if (color == m_cardColor)
        return;
    m_cardColor = color;
    emit layoutChanged();
    update();
}

void AnatomyCardStrip::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit layoutChanged();
    update();
}

int AnatomyCardStrip::cardsPerLine() const
{
    const int count = int(m_documents.size());
    if (!m_wrap || width() <= 0)
        return std::max(count, 1);
    // As a flow places them: a card goes on the line while it still fits, and every line holds one.
    return std::max(1, int((width() + kCardGap) / (m_cardSize.width() + kCardGap)));
}

QPointF AnatomyCardStrip::cardPosition(int index) const
{
    const int perLine = cardsPerLine();
    return {(index % perLine) * (m_cardSize.width() + kCardGap), (index / perLine) * (m_cardSize.height() + kLineGap)};
}

void AnatomyCardStrip::relayout()
{
    const int count = int(m_documents.size());
    setImplicitWidth(count > 0 ? count * (m_cardSize.width() + kCardGap) - kCardGap : 0);
    const int lines = count > 0 ? (count + cardsPerLine() - 1) / cardsPerLine() : 0;
    setImplicitHeight(lines > 0 ? lines * (m_cardSize.height() + kLineGap) - kLineGap : 0);
    emit layoutChanged();
    update();
}

void AnatomyCardStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (m_wrap && !qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        relayout();
}

void AnatomyCardStrip::paint(QPainter *painter)
{
    const QSize size = m_cardSize.toSize();
    for (int i = 0; i < m_documents.size(); ++i)
        painter->drawImage(cardPosition(i), m_cardColor.alpha() > 0
                                                ? renderAnatomyCard(m_documents[i], size, m_cardColor, m_radius)
                                                : renderAnatomyDocument(m_documents[i], size));
}

} // namespace movara::anatomy

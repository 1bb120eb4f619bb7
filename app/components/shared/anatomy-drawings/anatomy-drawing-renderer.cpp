#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"

#include "components/shared/layout/text-line-layout.h"
#include "components/shared/lists/item-accessibility.h"

#include <QCache>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextLayout>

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
// A card's muscle list stands this far under it; each line is a dot and the name after it, inset a little.
constexpr qreal kListGap = 4;
constexpr qreal kListInset = 4;
constexpr qreal kDotSize = 8;
constexpr qreal kDotGap = 4;

/// Sets a property of the strip; whether it changed.
template <typename T> bool changed(T &member, const T &value)
{
    if (value == member)
        return false;
    member = value;
    return true;
}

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

void AnatomyCardStrip::setCards(const QVariantList &cards)
{
    if (m_listed && cards == m_cards)
        return;
    if (!m_listed)
        m_screenReaderActive = watchScreenReader<&AnatomyCardStrip::screenReaderStarted>(this);
    m_listed = true;
    m_cards = cards;
    m_documents.clear();
    m_muscles.clear();
    for (const QVariant &card : cards) {
        const QVariantMap fields = card.toMap();
        m_documents << fields.value(QStringLiteral("document")).toString();
        std::vector<Muscle> &muscles = m_muscles.emplace_back();
        for (const QVariant &muscle : fields.value(QStringLiteral("muscles")).toList()) {
            const QVariantMap line = muscle.toMap();
            muscles.push_back({line.value(QStringLiteral("text")).toString(),
                               line.value(QStringLiteral("color")).value<QColor>()});
        }
    }
    placeMuscles();
}

void AnatomyCardStrip::screenReaderStarted()
{
    m_screenReaderActive = true;
    emit screenReaderActiveChanged();
}

void AnatomyCardStrip::setHideMuscleList(bool hide)
{
    if (changed(m_hideMuscleList, hide))
        relayout();
}

void AnatomyCardStrip::setListFont(const QFont &font)
{
    if (changed(m_listFont, font))
        placeMuscles();
}

void AnatomyCardStrip::setListColor(const QColor &color)
{
    if (!changed(m_listColor, color))
        return;
    emit layoutChanged();
    update();
}

void AnatomyCardStrip::placeMuscles()
{
    QTextLayout layout;
    for (std::vector<Muscle> &muscles : m_muscles) {
        // A line is as high as its name's text item, and never lower than its dot.
        qreal top = m_cardSize.height() + kListGap;
        for (Muscle &muscle : muscles) {
            muscle.top = top;
            muscle.height = std::max(kDotSize, layOutTextLine(layout, muscle.text, m_listFont).height());
            top += muscle.height;
        }
    }
    relayout();
}

qreal AnatomyCardStrip::columnHeight(int index) const
{
    if (!m_listed)
        return m_cardSize.height();
    const std::vector<Muscle> &muscles = m_muscles[size_t(index)];
    if (m_hideMuscleList || muscles.empty())
        return m_cardSize.height() + kListGap;
    return muscles.back().top + muscles.back().height;
}

QVariantList AnatomyCardStrip::placedMuscles() const
{
    QVariantList placed;
    if (m_hideMuscleList)
        return placed;
    const qreal textInset = kListInset + kDotSize + kDotGap;
    for (size_t card = 0; card < m_muscles.size(); ++card) {
        const QPointF corner = cardPosition(int(card));
        for (const Muscle &muscle : m_muscles[card])
            placed.append(QVariantMap{
                {QStringLiteral("text"), muscle.text},
                {QStringLiteral("box"), QRectF(corner.x() + textInset, corner.y() + muscle.top,
                                               m_cardSize.width() - textInset, muscle.height)}});
    }
    return placed;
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
    placeMuscles();
}

void AnatomyCardStrip::setWrap(bool wrap)
{
    if (changed(m_wrap, wrap))
        relayout();
}

void AnatomyCardStrip::setCardColor(const QColor &color)
{
    if (!changed(m_cardColor, color))
        return;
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
    const size_t line = size_t(index / perLine);
    return {(index % perLine) * (m_cardSize.width() + kCardGap), line < m_lineTops.size() ? m_lineTops[line] : 0};
}

void AnatomyCardStrip::relayout()
{
    const int count = int(m_documents.size());
    const int perLine = cardsPerLine();
    // A line of cards is as high as its highest card with its list, as a grid of them has it.
    m_lineTops.clear();
    qreal top = 0;
    for (int first = 0; first < count; first += perLine) {
        m_lineTops.push_back(top);
        qreal height = 0;
        for (int i = first; i < std::min(count, first + perLine); ++i)
            height = std::max(height, columnHeight(i));
        top += height + kLineGap;
    }
    setImplicitWidth(count > 0 ? count * (m_cardSize.width() + kCardGap) - kCardGap : 0);
    setImplicitHeight(count > 0 ? top - kLineGap : 0);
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
    if (m_hideMuscleList)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal textInset = kListInset + kDotSize + kDotGap;
    const qreal textWidth = m_cardSize.width() - textInset;
    const QFontMetricsF metrics(m_listFont);
    QTextLayout layout;
    for (size_t card = 0; card < m_muscles.size(); ++card) {
        const QPointF corner = cardPosition(int(card));
        for (const Muscle &muscle : m_muscles[card]) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(muscle.color);
            painter->drawEllipse(QRectF(corner.x() + kListInset, corner.y() + muscle.top + (muscle.height - kDotSize) / 2,
                                        kDotSize, kDotSize));
            painter->setPen(m_listColor);
            layOutTextLine(layout, metrics.elidedText(muscle.text, Qt::ElideRight, textWidth), m_listFont);
            layout.draw(painter, QPointF(corner.x() + textInset, corner.y() + muscle.top));
        }
    }
}

} // namespace movara::anatomy

#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"

#include "components/shared/anatomy-drawings/anatomy-documents.singleton.h"
#include "components/shared/layout/text-line-layout.h"
#include "components/shared/lists/item-accessibility.h"
#include "i18n/translations.generated.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHash>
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

struct AnatomyCardStrip::Figure {
    /// What tells its look apart from other figures'.
    QString key;
    QVariantList cards;
    QStringList documents;
    /// Each card's muscle lines, with their dots' colours; drawn only for `cards`.
    std::vector<std::vector<std::pair<QString, QColor>>> muscles;
    bool listed = false;
};

namespace {

constexpr qreal kCardGap = 8;
// Wrapped lines stand further apart than the cards within a line.
constexpr qreal kLineGap = 16;
// A card's muscle list stands this far under it; each line is a dot and the name after it, inset a little.
constexpr qreal kListGap = 4;
constexpr qreal kListInset = 4;
constexpr qreal kDotSize = 8;
constexpr qreal kDotGap = 4;
// Figures kept before they are made again: a page shows a few figures, each in many cards.
constexpr qsizetype kMostKeptFigures = 64;
constexpr qsizetype kMostMeasuredNames = 256;

/// Sets a property of the strip; whether it changed.
template <typename T> bool changed(T &member, const T &value)
{
    if (value == member)
        return false;
    member = value;
    return true;
}

/// What tells a document apart in a look key, far shorter than the document.
QString documentDigest(const QString &document)
{
    return QString::number(qHash(document), 36) + u'.' + QString::number(document.size(), 36);
}

std::shared_ptr<AnatomyCardStrip::Figure> figureOfDocuments(const QStringList &documents)
{
    auto figure = std::make_shared<AnatomyCardStrip::Figure>();
    figure->documents = documents;
    for (const QString &document : documents)
        figure->key += documentDigest(document) + u',';
    return figure;
}

std::shared_ptr<AnatomyCardStrip::Figure> figureOfCards(const QVariantList &cards)
{
    auto figure = std::make_shared<AnatomyCardStrip::Figure>();
    figure->cards = cards;
    figure->listed = true;
    figure->key = QStringLiteral("listed:");
    for (const QVariant &card : cards) {
        const QVariantMap fields = card.toMap();
        const QString document = fields.value(QStringLiteral("document")).toString();
        figure->documents << document;
        figure->key += documentDigest(document);
        auto &muscles = figure->muscles.emplace_back();
        for (const QVariant &muscle : fields.value(QStringLiteral("muscles")).toList()) {
            const QVariantMap line = muscle.toMap();
            const QColor color = line.value(QStringLiteral("color")).value<QColor>();
            muscles.emplace_back(line.value(QStringLiteral("text")).toString(), color);
            figure->key += u'/' + muscles.back().first + u'#' + QString::number(color.rgba(), 16);
        }
        figure->key += u',';
    }
    return figure;
}

/// The figure of the lists in the current language, made once for all the strips that show it.
std::shared_ptr<const AnatomyCardStrip::Figure> keptFigure(const MuscleGroupLists &lists, bool female, bool dark)
{
    static QHash<QString, std::shared_ptr<const AnatomyCardStrip::Figure>> kept;
    // The muscles' names are the current language's.
    QString key = QString::number(quintptr(&currentTree()), 36) + (female ? u'f' : u'm') + (dark ? u'd' : u'l');
    for (const QStringList *list : {&lists.primary, &lists.secondary, &lists.primaryStretched, &lists.secondaryStretched})
        key += u'|' + list->join(u',');
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMostKeptFigures)
        kept.clear();
    std::shared_ptr<AnatomyCardStrip::Figure> figure = figureOfCards(anatomyDetailCards(lists, female, dark));
    figure->key = key;
    return *kept.insert(key, std::move(figure));
}

/// A muscle line's height: its name's text item's, and never lower than its dot.
qreal muscleLineHeight(const QString &name, const QFont &font)
{
    static QHash<std::pair<QFont, QString>, qreal> measured;
    const std::pair<QFont, QString> key{font, name};
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    if (measured.size() >= kMostMeasuredNames)
        measured.clear();
    QTextLayout layout;
    return *measured.insert(key, std::max(kDotSize, layOutTextLine(layout, name, font).height()));
}

} // namespace

AnatomyCardStrip::AnatomyCardStrip(QQuickItem *parent) : SharedPictureItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QStringList AnatomyCardStrip::documents() const
{
    return m_figure ? m_figure->documents : QStringList();
}

QVariantList AnatomyCardStrip::cards() const
{
    return m_figure ? m_figure->cards : QVariantList();
}

int AnatomyCardStrip::cardCount() const
{
    return m_figure ? int(m_figure->documents.size()) : 0;
}

void AnatomyCardStrip::setDocuments(const QStringList &documents)
{
    if (documents == this->documents() && !m_figureFromLists)
        return;
    m_figureFromLists = false;
    showFigure(figureOfDocuments(documents));
}

void AnatomyCardStrip::setCards(const QVariantList &cards)
{
    if (m_figure && m_figure->listed && !m_figureFromLists && cards == m_figure->cards)
        return;
    m_figureFromLists = false;
    showFigure(figureOfCards(cards));
}

template <typename T> void AnatomyCardStrip::setFigureInput(T &member, const T &value)
{
    if (m_figureFromLists && value == member)
        return;
    member = value;
    m_figureFromLists = true;
    // Found once the strip is complete: made with all six, it looks up its figure once rather than per input.
    if (isComponentComplete())
        showFigure(keptFigure(m_lists, m_female, m_dark));
}

void AnatomyCardStrip::setPrimaryMuscleGroups(const QStringList &names) { setFigureInput(m_lists.primary, names); }
void AnatomyCardStrip::setSecondaryMuscleGroups(const QStringList &names) { setFigureInput(m_lists.secondary, names); }
void AnatomyCardStrip::setPrimaryStretchedMuscleGroups(const QStringList &names)
{
    setFigureInput(m_lists.primaryStretched, names);
}
void AnatomyCardStrip::setSecondaryStretchedMuscleGroups(const QStringList &names)
{
    setFigureInput(m_lists.secondaryStretched, names);
}
void AnatomyCardStrip::setFemale(bool female) { setFigureInput(m_female, female); }
void AnatomyCardStrip::setDark(bool dark) { setFigureInput(m_dark, dark); }

void AnatomyCardStrip::showFigure(std::shared_ptr<const Figure> figure)
{
    if (figure->listed && !m_screenReaderWatched) {
        m_screenReaderWatched = true;
        m_screenReaderActive = watchScreenReader<&AnatomyCardStrip::screenReaderStarted>(this);
    }
    m_figure = std::move(figure);
    placeMuscles();
}

void AnatomyCardStrip::componentComplete()
{
    SharedPictureItem::componentComplete();
    if (m_figureFromLists)
        showFigure(keptFigure(m_lists, m_female, m_dark));
    else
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
    if (!changed(m_listFont, font))
        return;
    m_listFontKey = font.key();
    placeMuscles();
}

void AnatomyCardStrip::setListColor(const QColor &color)
{
    if (setLookValue(m_listColor, color))
        emit layoutChanged();
}

void AnatomyCardStrip::placeMuscles()
{
    // Placed once the strip is complete, with every property it was made with.
    if (!isComponentComplete())
        return;
    m_placed.clear();
    if (m_figure)
        for (const auto &muscles : m_figure->muscles) {
            auto &placed = m_placed.emplace_back();
            qreal top = m_cardSize.height() + kListGap;
            for (const auto &muscle : muscles) {
                placed.push_back({top, muscleLineHeight(muscle.first, m_listFont)});
                top += placed.back().height;
            }
        }
    relayout();
}

qreal AnatomyCardStrip::columnHeight(int index) const
{
    if (!m_figure->listed)
        return m_cardSize.height();
    const std::vector<Placed> &placed = m_placed[size_t(index)];
    if (m_hideMuscleList || placed.empty())
        return m_cardSize.height() + kListGap;
    return placed.back().top + placed.back().height;
}

QVariantList AnatomyCardStrip::placedMuscles() const
{
    QVariantList placed;
    if (m_hideMuscleList || !m_figure || m_placed.size() != m_figure->muscles.size())
        return placed;
    const qreal textInset = kListInset + kDotSize + kDotGap;
    for (size_t card = 0; card < m_placed.size(); ++card) {
        const QPointF corner = cardPosition(int(card));
        for (size_t line = 0; line < m_placed[card].size(); ++line) {
            const Placed &muscle = m_placed[card][line];
            placed.append(QVariantMap{
                {QStringLiteral("text"), m_figure->muscles[card][line].first},
                {QStringLiteral("box"), QRectF(corner.x() + textInset, corner.y() + muscle.top,
                                               m_cardSize.width() - textInset, muscle.height)}});
        }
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
    if (setLookValue(m_cardColor, color))
        emit layoutChanged();
}

void AnatomyCardStrip::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    lookChanged();
    emit layoutChanged();
}

int AnatomyCardStrip::cardsPerLine() const
{
    if (!m_wrap || width() <= 0)
        return std::max(cardCount(), 1);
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
    if (!isComponentComplete())
        return;
    const int count = cardCount();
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
    lookChanged();
    emit layoutChanged();
}

void AnatomyCardStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
    if (m_wrap && !qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        relayout();
}

QString AnatomyCardStrip::lookKey() const
{
    if (cardCount() == 0 || m_lineTops.empty())
        return {};
    QString key = m_figure->key + u'|' + keyNumber(m_cardSize.width()) + u'x' + keyNumber(m_cardSize.height()) + u'|' +
                  QString::number(m_cardColor.rgba(), 16) + u'|' + keyNumber(m_radius) + (m_wrap ? u'w' : u'r');
    if (m_figure->listed && !m_hideMuscleList)
        key += u'|' + m_listFontKey + u'|' + QString::number(m_listColor.rgba(), 16);
    return key;
}

void AnatomyCardStrip::paintLook(QPainter &painter, const QSizeF &) const
{
    const QSize size = m_cardSize.toSize();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < cardCount(); ++i)
        painter.drawImage(cardPosition(i), m_cardColor.alpha() > 0
                                               ? renderAnatomyCard(m_figure->documents[i], size, m_cardColor, m_radius)
                                               : renderAnatomyDocument(m_figure->documents[i], size));
    if (m_hideMuscleList || m_placed.size() != m_figure->muscles.size())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal textInset = kListInset + kDotSize + kDotGap;
    const qreal textWidth = m_cardSize.width() - textInset;
    const QFontMetricsF metrics(m_listFont);
    QTextLayout layout;
    for (size_t card = 0; card < m_placed.size(); ++card) {
        const QPointF corner = cardPosition(int(card));
        for (size_t line = 0; line < m_placed[card].size(); ++line) {
            const auto &[text, color] = m_figure->muscles[card][line];
            const Placed &muscle = m_placed[card][line];
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QRectF(corner.x() + kListInset, corner.y() + muscle.top + (muscle.height - kDotSize) / 2,
                                       kDotSize, kDotSize));
            painter.setPen(m_listColor);
            layOutTextLine(layout, metrics.elidedText(text, Qt::ElideRight, textWidth), m_listFont);
            layout.draw(&painter, QPointF(corner.x() + textInset, corner.y() + muscle.top));
        }
    }
}

} // namespace movara::anatomy

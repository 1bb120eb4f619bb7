#include "components/shared/lists/list-cell-text.item.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <climits>
#include <cmath>
#include <deque>

namespace movara {

namespace {

/// A single line of the text in the font, as a text item lays it out: design metrics, no wrapping.
struct Line {
    QTextLayout layout;
    QTextLine line;
    Line(const QString &text, const QFont &font) : layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(qreal(INT_MAX) / 256);
        layout.endLayout();
    }
};

/// The text cut at the right to fit the width with an ellipsis after it, as a text item elides: whole
/// graphemes while they fit before the ellipsis, nothing when not even the ellipsis fits.
QString elidedRight(const QString &text, const Line &whole, const QFont &font, qreal width)
{
    const QChar ellipsis(0x2026);
    const QFontMetricsF metrics(font);
    const bool hasEllipsis = metrics.inFont(ellipsis);
    const QString ellipsisText = hasEllipsis ? QString(ellipsis) : QStringLiteral("...");
    const qreal available = width - metrics.horizontalAdvance(ellipsisText);
    if (available < 0)
        return {};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int pos = 0;
    int next = 0;
    qreal current = 0;
    do {
        pos = next;
        next = graphemes.toNextBoundary();
        if (next < 0)
            next = int(text.size());
        current = whole.line.cursorToX(next);
    } while (next < text.size() && current < available);
    return text.left(pos) + ellipsisText;
}

/// A text's single line laid out in a font, before any cut: what a table lays out in row after row.
struct Shaped {
    bool valid = false;
    QList<QGlyphRun> runs;
    qreal naturalWidth = 0;
    qreal height = 0;
};

struct ShapedKey {
    QString text;
    QFont font;
    bool operator==(const ShapedKey &other) const { return text == other.text && font == other.font; }
};

size_t qHash(const ShapedKey &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font); }

/// The lines laid out last, for the cells that show the same text again (a date, an availability, a kind in
/// every row); the oldest go first. Laying a line out costs a cell more than anything else it does.
const Shaped &shapedLine(const QString &text, const QFont &font)
{
    constexpr qsizetype kKept = 512;
    struct Store {
        QHash<ShapedKey, Shaped> lines;
        std::deque<ShapedKey> order;
    };
    thread_local Store store;
    // The glyphs hold their fonts: they go with the application, before the fonts' own stores do.
    static const bool lettingGo = (qAddPostRoutine([] { store = {}; }), true);
    Q_UNUSED(lettingGo);
    ShapedKey key{text, font};
    if (const auto found = store.lines.constFind(key); found != store.lines.constEnd())
        return *found;
    if (store.lines.size() >= kKept) {
        store.lines.remove(store.order.front());
        store.order.pop_front();
    }
    const Line whole(text, font);
    Shaped shaped;
    if (whole.line.isValid())
        shaped = {true, whole.line.glyphRuns(), whole.line.naturalTextWidth(), whole.line.height()};
    store.order.push_back(key);
    return *store.lines.insert(std::move(key), std::move(shaped));
}

} // namespace

ListCellText::ListCellText(QQuickItem *parent) : QQuickItem(parent) {}

void ListCellText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidate();
    nameForAccessibility();
    emit textChanged();
}

void ListCellText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    invalidate();
    emit fontChanged();
}

void ListCellText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    emit drawnChanged();
}

bool ListCellText::isTruncated()
{
    layOut();
    return m_truncated;
}

const QList<QGlyphRun> &ListCellText::glyphRuns()
{
    layOut();
    return m_runs;
}

qreal ListCellText::lineTop()
{
    layOut();
    return m_lineTop;
}

qreal ListCellText::textHeight()
{
    layOut();
    return std::ceil(m_lineHeight);
}

qreal ListCellText::naturalWidth()
{
    layOut();
    return m_naturalWidth;
}

void ListCellText::setCentred(bool centred)
{
    if (centred == m_centred)
        return;
    m_centred = centred;
    invalidate();
}

void ListCellText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A line at the top is laid out for the width alone.
    if (newGeometry.width() == oldGeometry.width() && (!m_centred || newGeometry.height() == oldGeometry.height()))
        return;
    // A whole line that still fits keeps its glyphs, only its place on the height can change: a row sizes
    // its texts to the natural width they were measured at, and shaping them again would double their cost.
    const bool stillFits = newGeometry.width() <= 0 || m_naturalWidth <= newGeometry.width();
    if (m_laidOut && !m_truncated && !m_runs.isEmpty() && stillFits) {
        if (m_centred)
            m_lineTop = (newGeometry.height() - m_lineHeight) / 2;
        emit drawnChanged();
        return;
    }
    invalidate();
}

void ListCellText::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // Named once it stands where a context reaches it.
    if (change == ItemParentHasChanged)
        nameForAccessibility();
}

void ListCellText::invalidate()
{
    m_laidOut = false;
    emit drawnChanged();
}

void ListCellText::layOut()
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    m_runs.clear();
    m_lineTop = 0;
    m_lineHeight = 0;
    m_naturalWidth = 0;
    const bool wasTruncated = m_truncated;
    m_truncated = false;
    if (!m_text.isEmpty()) {
        // A line break stands for a line separator in a text item; a single line shows it as a space.
        QString shown = m_text;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        const Shaped &whole = shapedLine(shown, m_font);
        if (whole.valid) {
            const bool cut = width() > 0 && whole.naturalWidth > width();
            m_lineHeight = whole.height;
            m_naturalWidth = whole.naturalWidth;
            if (cut) {
                m_truncated = true;
                // Where it is cut depends on the width: laid out afresh.
                const Line line(shown, m_font);
                const Line elided(elidedRight(shown, line, m_font, width()), m_font);
                if (elided.line.isValid())
                    m_runs = elided.line.glyphRuns();
            } else {
                m_runs = whole.runs;
            }
            // Centred on the cell's height, as a vertically centred single line.
            if (m_centred)
                m_lineTop = (height() - m_lineHeight) / 2;
        }
    } else {
        // An empty text item is as high as its font's line.
        m_lineHeight = QFontMetricsF(m_font).height();
    }
    if (m_truncated != wasTruncated)
        emit truncatedChanged();
    // Where it is given no size it takes this one, as a text item does, and is laid out again for it.
    setImplicitSize(m_naturalWidth, std::ceil(m_lineHeight));
    layOut();
}

void ListCellText::nameForAccessibility()
{
#if QT_CONFIG(accessibility)
    // A text item is read as a static text by its text; the cell answers alike, through the attached
    // properties of the strip's context, and only while something reads.
    if (!QAccessible::isActive())
        return;
    // The nearest item made in QML holds the context: a second line stands in its first line, a pill's label
    // in its frame.
    QQmlContext *context = nullptr;
    for (QQuickItem *up = parentItem(); up && !context; up = up->parentItem())
        context = qmlContext(up);
    if (!context)
        return;
    QQmlProperty(this, QStringLiteral("Accessible.role"), context).write(int(QAccessible::StaticText));
    QQmlProperty(this, QStringLiteral("Accessible.name"), context).write(m_text);
#endif
}

} // namespace movara

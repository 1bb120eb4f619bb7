#include "components/pages/ability-config-page/section-header-texts.item.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace movara {

namespace {

/// Wider than any line a header shows: its lines never wrap.
constexpr qreal kUnbounded = 100000;

/// One line of a text in a font, laid out as a one-line text item lays it out.
struct Line {
    qreal width = 0;
    qreal height = 0;
};

Line layOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setLineWidth(kUnbounded);
    layout.endLayout();
    return {line.naturalTextWidth(), line.height()};
}

/// What tells two fonts apart in a look key, far quicker to write than the whole font.
QString fontKey(const QFont &font)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(int(font.style()));
}

/// A line measured once for its text and font, for the interface thread: the headers of a page show the
/// same few phase titles and labels in every card, and shaping a text costs more than the rest of a header.
/// Kept to a few hundred lines, then begun again.
Line measure(const QString &text, const QFont &font)
{
    static QHash<QString, Line> measured;
    const QString key = fontKey(font) + QLatin1Char('|') + text;
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    if (measured.size() >= 512)
        measured.clear();
    return *measured.insert(key, layOut(text, font));
}

void draw(QPainter &painter, const QString &text, const QFont &font, const QColor &color, qreal y)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(kUnbounded);
    layout.endLayout();
    painter.setPen(color);
    layout.draw(&painter, QPointF(0, y));
}

QFont atPointSize(QFont font, qreal size)
{
    font.setPointSizeF(size);
    return font;
}

} // namespace

SectionHeaderTexts::SectionHeaderTexts(QQuickItem *parent) : SharedPictureItem(parent) {}

void SectionHeaderTexts::setTitle(const QString &title)
{
    setMeasured(m_title, title, &SectionHeaderTexts::textsChanged);
}

void SectionHeaderTexts::setLabel(const QString &label)
{
    setMeasured(m_label, label, &SectionHeaderTexts::textsChanged);
}

void SectionHeaderTexts::setTitleFamily(const QString &family)
{
    QFont font = m_titleFont;
    font.setFamily(family);
    setMeasured(m_titleFont, font, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setTitlePointSize(qreal size)
{
    if (size <= 0)
        return;
    setMeasured(m_titleFont, atPointSize(m_titleFont, size), &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setMinimumTitlePointSize(qreal size)
{
    setMeasured(m_minimumTitlePointSize, size, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setTitleColor(const QColor &color)
{
    setLookAndTell(m_titleColor, color, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setLabelFont(const QFont &font)
{
    setMeasured(m_labelFont, font, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setLabelColor(const QColor &color)
{
    setLookAndTell(m_labelColor, color, &SectionHeaderTexts::lookPropertyChanged);
}

QFont SectionHeaderTexts::fittedTitleFont() const
{
    return atPointSize(m_titleFont, m_fittedPointSize > 0 ? m_fittedPointSize : m_titleFont.pointSizeF());
}

void SectionHeaderTexts::componentComplete()
{
    SharedPictureItem::componentComplete();
    remeasure();
}

void SectionHeaderTexts::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete())
        refit();
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
}

void SectionHeaderTexts::remeasure()
{
    if (!isComponentComplete())
        return;
    const Line title = measure(m_title, m_titleFont);
    const Line label = measure(m_label, m_labelFont);
    m_titleHeight = std::ceil(title.height);
    m_largestTitleWidth = title.width;
    m_labelWidth = label.width;
    m_fittedPointSize = 0;
    refit();
    setImplicitSize(std::max(title.width, label.width), m_titleHeight + std::ceil(label.height));
}

void SectionHeaderTexts::refit()
{
    const qreal largest = m_titleFont.pointSizeF();
    qreal size = largest;
    qreal titleWidth = m_largestTitleWidth;
    // Shrinks only in a width of its own: an item not laid out yet shows the title at its largest.
    if (width() > 0 && largest > 0) {
        while (titleWidth > width() && size - 1 >= m_minimumTitlePointSize) {
            size -= 1;
            titleWidth = measure(m_title, atPointSize(m_titleFont, size)).width;
        }
    }
    if (size == m_fittedPointSize && titleWidth == m_fittedTitleWidth)
        return;
    m_fittedPointSize = size;
    m_fittedTitleWidth = titleWidth;
    lookChanged();
}

QString SectionHeaderTexts::lookKey() const
{
    if (m_title.isEmpty() && m_label.isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(m_title, m_label, fontKey(fittedTitleFont()), fontKey(m_labelFont), m_titleColor.name(QColor::HexArgb),
             m_labelColor.name(QColor::HexArgb), keyNumber(m_titleHeight));
}

QSizeF SectionHeaderTexts::pictureSize() const
{
    return {std::ceil(std::max(m_fittedTitleWidth, m_labelWidth)), std::max(height(), implicitHeight())};
}

void SectionHeaderTexts::paintLook(QPainter &painter, const QSizeF &) const
{
    draw(painter, m_title, fittedTitleFont(), m_titleColor, 0);
    draw(painter, m_label, m_labelFont, m_labelColor, m_titleHeight);
}

} // namespace movara

#include "components/pages/goal-journey-graph-page/progress-bar-label.item.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace movara {

namespace {

constexpr qreal kInset = 8;
constexpr qreal kCheckSize = 16;
/// "Completed" stands this far right of the middle, and its check mark this far left of it.
constexpr qreal kCompletedShift = 12;
constexpr qreal kCheckOffset = 24;

/// Draws one line of text with its left edge at `left`, centred on the height.
void drawLine(QPainter &painter, const QFont &font, const QString &text, qreal left, qreal height)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.drawText(QPointF(left, (height - metrics.height()) / 2 + metrics.ascent()), text);
}

constexpr auto kTellLabel = &ProgressBarLabel::lookPropertyChanged;

} // namespace

ProgressBarLabel::ProgressBarLabel(QQuickItem *parent) : SharedPictureItem(parent) {}

void ProgressBarLabel::setCompleted(bool completed) { setLookAndTell(m_completed, completed, kTellLabel); }
void ProgressBarLabel::setSplit(bool split) { setLookAndTell(m_split, split, kTellLabel); }
void ProgressBarLabel::setMuted(bool muted) { setLookAndTell(m_muted, muted, kTellLabel); }
void ProgressBarLabel::setCentreText(const QString &text) { setLookAndTell(m_centreText, text, kTellLabel); }
void ProgressBarLabel::setPercentText(const QString &text) { setLookAndTell(m_percentText, text, kTellLabel); }
void ProgressBarLabel::setGoalText(const QString &text) { setLookAndTell(m_goalText, text, kTellLabel); }
void ProgressBarLabel::setFont(const QFont &font) { setLookAndTell(m_font, font, kTellLabel); }
void ProgressBarLabel::setColor(const QColor &color) { setLookAndTell(m_color, color, kTellLabel); }
void ProgressBarLabel::setCompletedColor(const QColor &color) { setLookAndTell(m_completedColor, color, kTellLabel); }

QString ProgressBarLabel::text() const
{
    return !m_completed && m_split ? m_percentText : m_centreText;
}

QString ProgressBarLabel::lookKey() const
{
    const QColor color = m_completed ? m_completedColor : m_color;
    const QString texts = m_completed ? m_centreText : m_split ? m_percentText + QChar(0x1f) + m_goalText : m_centreText;
    if (texts.isEmpty() && !m_completed)
        return {};
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(m_completed ? QStringLiteral("done") : m_split ? QStringLiteral("split") : QStringLiteral("centre"))
        .arg(m_muted)
        .arg(texts, m_font.toString(), color.name(QColor::HexArgb));
}

void ProgressBarLabel::paintLook(QPainter &painter, const QSizeF &size) const
{
    const QFontMetricsF metrics(m_font);
    if (m_completed) {
        const qreal width = metrics.horizontalAdvance(m_centreText);
        const qreal left = (size.width() - width) / 2 + kCompletedShift;
        painter.setPen(m_completedColor);
        QFont symbols(QStringLiteral("Material Icons"));
        symbols.setPixelSize(int(kCheckSize));
        const QFontMetricsF symbolMetrics(symbols);
        const qreal symbolWidth = symbolMetrics.horizontalAdvance(QStringLiteral("task_alt"));
        drawLine(painter, symbols, QStringLiteral("task_alt"), left - kCheckOffset + (kCheckSize - symbolWidth) / 2, size.height());
        drawLine(painter, m_font, m_centreText, left, size.height());
        return;
    }
    painter.setPen(m_color);
    painter.setOpacity(m_muted ? 0.5 : 1);
    if (m_split) {
        drawLine(painter, m_font, m_percentText, kInset, size.height());
        drawLine(painter, m_font, m_goalText, size.width() - kInset - metrics.horizontalAdvance(m_goalText), size.height());
        return;
    }
    const QString shown = metrics.elidedText(m_centreText, Qt::ElideRight, std::max<qreal>(0, size.width() - 2 * kInset));
    drawLine(painter, m_font, shown, (size.width() - metrics.horizontalAdvance(shown)) / 2, size.height());
}

} // namespace movara

#include "components/content-cards/phase-bar-face.item.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The texts stand this far inside the bar's ends; the title keeps this much more room before the percent.
constexpr qreal kInset = 8;
constexpr qreal kTitleGap = 16;

/// A box with fully rounded ends, as a rectangle item rounds one whose radius exceeds half its short side.
void fillPill(QPainter &painter, const QRectF &rect, const QColor &color)
{
    if (rect.width() <= 0 || rect.height() <= 0 || color.alpha() == 0)
        return;
    const qreal radius = std::min(rect.width(), rect.height()) / 2;
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
}

/// Draws a line of text from `left` on the pixel row where a text item of the line's height, centred
/// vertically in the bar, puts it.
void drawLine(QPainter &painter, const QFontMetricsF &metrics, const QString &text, qreal left, qreal height)
{
    const qreal top = std::round((height - metrics.height()) / 2);
    painter.drawText(QPointF(left, top + metrics.ascent()), text);
}

constexpr auto kTellPhaseBar = &PhaseBarFace::lookPropertyChanged;

} // namespace

PhaseBarFace::PhaseBarFace(QQuickItem *parent) : SharedPictureItem(parent) {}

void PhaseBarFace::setTitle(const QString &title) { setLookAndTell(m_title, title, kTellPhaseBar); }
void PhaseBarFace::setProgress(qreal progress) { setLookAndTell(m_progress, progress, kTellPhaseBar); }
void PhaseBarFace::setPercentText(const QString &text) { setLookAndTell(m_percentText, text, kTellPhaseBar); }
void PhaseBarFace::setComplete(bool complete) { setLookAndTell(m_complete, complete, kTellPhaseBar); }
void PhaseBarFace::setTrackColor(const QColor &color) { setLookAndTell(m_trackColor, color, kTellPhaseBar); }
void PhaseBarFace::setFillColor(const QColor &color) { setLookAndTell(m_fillColor, color, kTellPhaseBar); }
void PhaseBarFace::setCompleteColor(const QColor &color) { setLookAndTell(m_completeColor, color, kTellPhaseBar); }
void PhaseBarFace::setTextColor(const QColor &color) { setLookAndTell(m_textColor, color, kTellPhaseBar); }
void PhaseBarFace::setFont(const QFont &font) { setLookAndTell(m_font, font, kTellPhaseBar); }

QString PhaseBarFace::lookKey() const
{
    // NaN is no share at all: drawn as an empty bar.
    const qreal share = std::isnan(m_progress) ? 0 : std::clamp<qreal>(m_progress, 0, 1);
    // In one pass: the title is the coach's own text and may hold a "%1", which a later pass would fill in,
    // giving two different bars one key and so one picture.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(m_title, m_percentText, keyNumber(share),
             m_complete ? m_completeColor.name(QColor::HexArgb) : m_fillColor.name(QColor::HexArgb),
             m_trackColor.name(QColor::HexArgb), m_textColor.name(QColor::HexArgb), m_font.toString());
}

void PhaseBarFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    const qreal share = std::isnan(m_progress) ? 0 : std::clamp<qreal>(m_progress, 0, 1);
    painter.setPen(Qt::NoPen);
    fillPill(painter, QRectF(QPointF(0, 0), size), m_trackColor);
    fillPill(painter, QRectF(0, 0, size.width() * share, size.height()), m_complete ? m_completeColor : m_fillColor);

    const QFontMetricsF metrics(m_font);
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    const qreal percentWidth = metrics.horizontalAdvance(m_percentText);
    drawLine(painter, metrics, m_percentText, size.width() - kInset - percentWidth, size.height());
    const qreal titleRoom = std::max<qreal>(0, size.width() - percentWidth - kInset - kTitleGap);
    drawLine(painter, metrics, metrics.elidedText(m_title, Qt::ElideRight, titleRoom), kInset, size.height());
}

} // namespace movara

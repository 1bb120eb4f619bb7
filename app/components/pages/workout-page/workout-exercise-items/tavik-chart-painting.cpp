#include "components/pages/workout-page/workout-exercise-items/tavik-chart-painting.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace movara {

namespace {

constexpr double kBarRadius = 8;
constexpr double kAxisLabelWidth = 25;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * alpha));
    return color;
}

/// A rectangle with rounded corners only at its top or only at its bottom.
QPainterPath halfRoundedRect(const QRectF &rect, bool roundTop)
{
    const double r = std::min({kBarRadius, rect.width() / 2, rect.height()});
    QPainterPath path;
    if (roundTop) {
        path.moveTo(rect.bottomLeft());
        path.lineTo(rect.left(), rect.top() + r);
        path.quadTo(rect.topLeft(), QPointF(rect.left() + r, rect.top()));
        path.lineTo(rect.right() - r, rect.top());
        path.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + r));
        path.lineTo(rect.bottomRight());
    } else {
        path.moveTo(rect.topLeft());
        path.lineTo(rect.left(), rect.bottom() - r);
        path.quadTo(rect.bottomLeft(), QPointF(rect.left() + r, rect.bottom()));
        path.lineTo(rect.right() - r, rect.bottom());
        path.quadTo(rect.bottomRight(), QPointF(rect.right(), rect.bottom() - r));
        path.lineTo(rect.topRight());
    }
    path.closeSubpath();
    return path;
}

void fillPart(QPainter &painter, const QRectF &rect, bool roundTop, const QColor &color)
{
    QLinearGradient gradient(rect.bottomLeft(), rect.topLeft());
    gradient.setColorAt(0, withAlpha(color, 0.6));
    gradient.setColorAt(1, color);
    painter.fillPath(halfRoundedRect(rect, roundTop), gradient);
}

void paintBar(QPainter &painter, const TavikBar &bar, const TavikChartColors &colors)
{
    if (bar.totalMs <= 0)
        return;
    const QRectF &rect = bar.rect;
    const double split = rect.bottom() - bar.upHeight;
    // Above the split: the time after the turning point; below it: the way up.
    if (rect.height() - bar.upHeight > 0)
        fillPart(painter, QRectF(rect.left(), rect.top(), rect.width(), split - rect.top()), true, colors.accentLight);
    if (bar.upHeight > 0)
        fillPart(painter, QRectF(rect.left(), split, rect.width(), bar.upHeight), false, colors.accent);
    const double radius = std::min({kBarRadius, rect.width() / 2, rect.height() / 2});
    if (bar.inProgress) {
        // A soft glow without a blur pass: two widening translucent outlines.
        for (int ring = 1; ring <= 2; ++ring) {
            painter.setPen(QPen(withAlpha(colors.secondaryAccent, 0.3 / ring), 6.0 * ring));
            painter.drawRoundedRect(rect, radius, radius);
        }
    }
    painter.setPen(QPen(colors.accent, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, radius, radius);
}

/// The painter's font is the label font (set once for all labels: resolving a font per bar was a fair share
/// of a frame).
/// The laid-out text of a label, `width` wide, aligned in it as asked. The charts repaint every frame with
/// the same few labels, and laying each out again on every frame was most of a frame's cost.
const QStaticText &laidOutLabel(const QString &label, const QFont &font, double width, Qt::Alignment alignment)
{
    struct LabelKey {
        QString text;
        QFont font;
        double width;
        int alignment;
        bool operator==(const LabelKey &) const = default;
    };
    struct LaidOutLabel {
        LabelKey key;
        QStaticText text;
    };
    // A few labels show at a time; they are looked for from the newest.
    thread_local std::vector<LaidOutLabel> laidOut;
    const LabelKey key{label, font, width, int(alignment)};
    for (auto it = laidOut.rbegin(); it != laidOut.rend(); ++it)
        if (it->key == key)
            return it->text;
    if (laidOut.size() >= 128)
        laidOut.erase(laidOut.begin(), laidOut.begin() + 64);
    // Plain static text drops a "\n": the label's lines are kept apart by the separator the layout breaks at,
    // and nothing else breaks a line, so a narrow bar never splits a number.
    QStaticText text(QString(label).replace(u'\n', QChar::LineSeparator));
    text.setTextFormat(Qt::PlainText);
    text.setTextWidth(width);
    QTextOption option;
    option.setAlignment(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    text.setTextOption(option);
    text.prepare(QTransform(), font);
    laidOut.push_back({key, text});
    return laidOut.back().text;
}

void paintLabel(QPainter &painter, const TavikBar &bar, const TavikChartColors &colors)
{
    const QStaticText &text = laidOutLabel(bar.label, painter.font(), 80, Qt::AlignHCenter);
    // Centred on the bar, its bottom 4 pixels above the bar's top.
    const QPointF topLeft(bar.rect.center().x() - text.textWidth() / 2, bar.rect.top() - 4 - text.size().height());
    painter.setPen(withAlpha(colors.accent, 0.3));
    painter.drawStaticText(topLeft + QPointF(0, 1), text);
    painter.setPen(colors.text);
    painter.drawStaticText(topLeft, text);
}

} // namespace

void paintTavikBars(QPainter &painter, const TavikBarChartLayout &layout, QSizeF size, const TavikChartColors &colors)
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (layout.showsEmptyState) {
        QFont font;
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(withAlpha(colors.text, 0.5));
        painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter,
                         QStringLiteral("Start exercising to see rep durations"));
        return;
    }
    for (const TavikBar &bar : layout.bars)
        paintBar(painter, bar, colors);
    QFont labelFont;
    labelFont.setPixelSize(12);
    labelFont.setWeight(QFont::Bold);
    painter.setFont(labelFont);
    for (const TavikBar &bar : layout.bars)
        paintLabel(painter, bar, colors);
}

void paintTavikDistanceChart(QPainter &painter, const TavikDistanceChart &chart, QSizeF size,
                             const TavikChartColors &colors)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(kAxisLabelWidth, 4, size.width() - kAxisLabelWidth - 4, size.height() - 8);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const double spanX = std::max(1.0, chart.maxX - chart.minX);
    const double spanY = std::max(1e-9, chart.maxY - chart.minY);
    auto toScreen = [&](const QPointF &p) {
        return QPointF(plot.left() + (p.x() - chart.minX) / spanX * plot.width(),
                       plot.bottom() - (p.y() - chart.minY) / spanY * plot.height());
    };

    painter.setPen(QPen(withAlpha(colors.textAlpha, 0.05), 2));
    QFont font;
    font.setPixelSize(11);
    painter.setFont(font);
    for (double value : chart.labelValues) {
        const double y = toScreen(QPointF(0, value)).y();
        painter.setPen(QPen(withAlpha(colors.textAlpha, 0.05), 2));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(withAlpha(colors.textAlpha, 0.6));
        const QStaticText &text =
            laidOutLabel(QString::number(static_cast<int>(value)), font, kAxisLabelWidth - 4, Qt::AlignLeft);
        painter.drawStaticText(QPointF(4, y - text.size().height() / 2), text);
    }
    painter.setPen(QPen(withAlpha(colors.textAlpha, 0.05), 2));
    for (double x = 0; x <= chart.maxX; x += 10) {
        const double sx = toScreen(QPointF(x, chart.minY)).x();
        painter.drawLine(QPointF(sx, plot.top()), QPointF(sx, plot.bottom()));
    }

    QPolygonF line;
    line.reserve(static_cast<qsizetype>(chart.points.size()));
    for (const QPointF &point : chart.points)
        line.append(toScreen(point));
    if (line.isEmpty())
        return;
    QPolygonF area = line;
    area.append(QPointF(line.last().x(), plot.bottom()));
    area.append(QPointF(line.first().x(), plot.bottom()));
    QLinearGradient gradient(plot.topLeft(), plot.bottomLeft());
    gradient.setColorAt(0, withAlpha(colors.accent, 0.3));
    gradient.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPolygon(area);
    QPen pen(colors.accent, 7);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void paintTavikCoinGame(QPainter &painter, const TavikCoinGame &game, QSizeF size, double ballY,
                        const TavikChartColors &colors)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = size.width();
    const double height = size.height();
    const std::vector<QPointF> track = game.trackPath(width, height);
    QPainterPath path;
    path.moveTo(track.front());
    for (size_t i = 1; i < track.size(); ++i)
        path.lineTo(track[i]);
    painter.strokePath(path, QPen(colors.foreground, 100, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));

    // The standard amber palette: 500 for the coin, 700 for its rim, 300 for its centre.
    const QColor amber(0xFF, 0xC1, 0x07);
    const QColor amber700(0xFF, 0xA0, 0x00);
    const QColor amber300(0xFF, 0xD5, 0x4F);
    QColor halo = amber;
    halo.setAlpha(77);
    const double r = TavikCoinGame::kCoinRadius;
    for (const Coin &coin : game.coins()) {
        const std::optional<QPointF> at = game.coinOnScreen(coin, width, height);
        if (!at)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(*at, 1.8 * r, 1.8 * r);
        painter.setBrush(amber);
        painter.drawEllipse(*at, r, r);
        painter.setPen(QPen(amber700, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*at, r, r);
        painter.setPen(Qt::NoPen);
        painter.setBrush(amber300);
        painter.drawEllipse(*at, r / 2, r / 2);
    }

    const QPointF ball(TavikCoinGame::kBallAt * width, ballY);
    const double ballRadius = TavikCoinGame::kPlayerRadius;
    painter.setBrush(QColor(Qt::red));
    painter.drawEllipse(ball, ballRadius, ballRadius);
    QColor glow(Qt::red);
    glow.setAlphaF(0.3f);
    painter.setBrush(glow);
    painter.drawEllipse(ball, TavikCoinGame::kPlayerGlowRadius, TavikCoinGame::kPlayerGlowRadius);

    QColor line(Qt::white);
    line.setAlphaF(0.1f);
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPointF(0, 0.5 * height), QPointF(width, 0.5 * height));
}

} // namespace movara

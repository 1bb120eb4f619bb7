#include "components/pages/ability-config-page/text-lines.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>

namespace movara::textLines {

namespace {

/// Wider than any line a card shows: its lines never wrap.
constexpr qreal kUnbounded = 100000;
/// Lines kept before the measures are begun again.
constexpr qsizetype kMostLines = 512;
/// Fonts whose keys are kept before they are written again.
constexpr qsizetype kMostFonts = 64;

void layOut(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(kUnbounded);
    layout.endLayout();
}

} // namespace

QString fontKey(const QFont &font)
{
    // Written once for each font: the cards ask for the keys of the same few fonts on every measure and
    // every look, and writing the numbers costs far more than finding the font.
    static QHash<QFont, QString> written;
    if (const auto found = written.constFind(font); found != written.constEnd())
        return *found;
    if (written.size() >= kMostFonts)
        written.clear();
    return *written.insert(font, QStringLiteral("%1 %2 %3 %4 %5")
                                     .arg(font.family())
                                     .arg(font.pointSizeF())
                                     .arg(font.pixelSize())
                                     .arg(font.weight())
                                     .arg(int(font.style())));
}

Line measure(const QString &text, const QFont &font)
{
    static QHash<QString, Line> measured;
    const QString key = fontKey(font) + QLatin1Char('|') + text;
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    if (measured.size() >= kMostLines)
        measured.clear();
    QTextLayout layout(text, font);
    layOut(layout);
    const QTextLine line = layout.lineCount() > 0 ? layout.lineAt(0) : QTextLine();
    return *measured.insert(key, line.isValid() ? Line{line.naturalTextWidth(), line.height()} : Line{});
}

void draw(QPainter &painter, const QString &text, const QFont &font, const QColor &color, const QPointF &topLeft)
{
    QTextLayout layout(text, font);
    layOut(layout);
    painter.setPen(color);
    layout.draw(&painter, topLeft);
}

} // namespace movara::textLines

#include "components/pages/ability-config-page/text-lines.h"

#include "components/shared/layout/text-line-layout.h"

#include <QCoreApplication>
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

/// Shaped texts kept before the kept ones are let go and shaped anew.
constexpr qsizetype kMostShaped = 512;

struct ShapedKey {
    QString text;
    QFont font;
    /// The width its lines wrap in; none for one line.
    qreal width = 0;

    bool operator==(const ShapedKey &other) const
    {
        return width == other.width && text == other.text && font == other.font;
    }
};

size_t qHash(const ShapedKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width);
}

/// Keyed by the whole font: spacing and the like, which a font's short key leaves out, change the shapes.
Shaped shaped(const ShapedKey &key)
{
    thread_local QHash<ShapedKey, Shaped> kept;
    // The glyphs hold their fonts: they go with the application, before the fonts' own stores do.
    static const bool lettingGo = (qAddPostRoutine([] { kept.clear(); }), true);
    Q_UNUSED(lettingGo);
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMostShaped)
        kept.clear();
    QTextLayout layout;
    const QSizeF size = key.width > 0 ? QSizeF(key.width, layOutWrappedText(layout, key.text, key.font, key.width))
                                      : layOutTextLine(layout, key.text, key.font);
    return *kept.insert(key, {layout.glyphRuns(), size});
}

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

Shaped shapedLine(const QString &text, const QFont &font)
{
    return shaped({text, font});
}

Shaped shapedBlock(const QString &text, const QFont &font, qreal width)
{
    Shaped line = shapedLine(text, font);
    if (line.size.width() <= width)
        return line;
    return shaped({text, font, width});
}

} // namespace movara::textLines

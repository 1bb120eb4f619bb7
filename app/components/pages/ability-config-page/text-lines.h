#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace movara::textLines {

/// One line of a text in a font, laid out as a one-line text item lays it out.
struct Line {
    qreal width = 0;
    qreal height = 0;
};

/// The line, measured once for its text and font, for the interface thread: the cards of a page show the
/// same few titles, labels and values in every card, and shaping a text costs more than placing it.
Line measure(const QString &text, const QFont &font);
/// What tells two fonts apart in a look key, far quicker to write than the whole font.
QString fontKey(const QFont &font);
/// Draws the line with its top left corner at the point.
void draw(QPainter &painter, const QString &text, const QFont &font, const QColor &color, const QPointF &topLeft);

/// A text's glyphs as a text item of that font places them, from the top left corner of its block, and the
/// block's size: as high as the item takes it (see layOutTextLine and layOutWrappedText), as wide as its one
/// line or as the width its lines wrap in.
struct Shaped {
    QList<QGlyphRun> runs;
    QSizeF size;
};
/// The text on one line, shaped once for the interface thread: a page shows the same categories, titles and
/// descriptions opening after opening, and a view handed another card shapes that card's title again.
Shaped shapedLine(const QString &text, const QFont &font);
/// The text wrapped into lines no wider than `width`, shaped once for the interface thread; the one line
/// where it fits on one.
Shaped shapedBlock(const QString &text, const QFont &font, qreal width);

} // namespace movara::textLines

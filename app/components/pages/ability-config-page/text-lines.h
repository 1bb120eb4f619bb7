#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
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

} // namespace movara::textLines

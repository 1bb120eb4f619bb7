#pragma once

#include <QSizeF>

class QFont;
class QString;
class QTextLayout;

namespace movara {

/// Lays the text out as one line, as a text item of that font lays out a line of its own (design metrics, the
/// font's leading inside the line), for an item that paints texts itself and must put them where text items
/// would. The size is the line's: its height rounded up to whole pixels as a text item rounds its own, its
/// width not; an empty text is as high as its font's line.
QSizeF layOutTextLine(QTextLayout &layout, const QString &text, const QFont &font);
/// Lays the text out in lines of that width, one under the other from the top, as a wrapping text item does
/// (at word boundaries, inside a word only when it does not fit; design metrics, the font's leading inside
/// each line), and returns the block's height, rounded up to whole pixels as a text item rounds its own; an
/// empty text takes none.
qreal layOutWrappedText(QTextLayout &layout, const QString &text, const QFont &font, qreal width);

} // namespace movara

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

} // namespace movara

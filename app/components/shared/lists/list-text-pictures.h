#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

class QPainter;

namespace movara {

/// Draws the texts of list rows where the painter paints into a picture of whole pixels, keeping the pixels of
/// a text that comes again on the same ground. A table shows the same texts in row after row (a date, an
/// availability, a kind, a count), and blending each glyph onto the ground costs the software renderer more
/// than all else a row's texts cost it: a text seen a second time is drawn once onto a picture of its ground
/// and from then on copied, pixel for pixel what blending its glyphs there would give. A text on a ground of
/// more than one colour, or under a transform other than a shift, is drawn glyph by glyph as before.
class ListTextPictures {
public:
    /// Draws the glyph runs at `at` in the painter's current coordinates, in `color` at the painter's
    /// opacity, as QPainter::drawGlyphRun would; `deviceClip` is the part of the device that the painter's
    /// clip lets through (an empty rectangle: all of it). A text wholly outside it is not drawn at all.
    static void draw(QPainter &painter, const QPointF &at, const QColor &color, const QList<QGlyphRun> &runs,
                     const QRect &deviceClip);

    /// How many texts are kept at most; the oldest go first.
    static constexpr int kKept = 256;
    /// The largest picture kept, in pixels: a longer text is drawn glyph by glyph.
    static constexpr int kLargestPicture = 16 * 1024;
};

} // namespace movara

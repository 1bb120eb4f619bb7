#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A single-line text of a list row that the row's strip draws: it has no picture of its own, only its text
/// laid out as a single-line text item would lay it out (elided at the right to its width; its font's line
/// centred on its height, or at its top, as a text item of its own height has it), so that the strip draws
/// the texts of all its cells at once. It answers what a text item would (its text, font, colour, whether it
/// is cut) for the row's readers.
class ListCellText : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Whether the text is elided to the cell's width.
    Q_PROPERTY(bool truncated READ isTruncated NOTIFY truncatedChanged)
public:
    explicit ListCellText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool isTruncated();

    /// Whether its line stands centred on its height (a cell's text) or at its top (one of the lines of a
    /// cell, which is as high as its line); centred unless told.
    void setCentred(bool centred);
    /// The glyphs as drawn, placed on a line whose top is at `lineTop()` in the cell; laid out again when the
    /// text, the font or the size changed since.
    const QList<QGlyphRun> &glyphRuns();
    qreal lineTop();
    /// The height a text item of this text takes: its line's, in whole pixels; and its line's width uncut.
    /// Its implicit size is these two, as a text item's is.
    qreal textHeight();
    qreal naturalWidth();

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void truncatedChanged();
    /// What it draws changed: its strip draws it anew.
    void drawnChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void layOut();
    void invalidate();
    void nameForAccessibility();

    QString m_text;
    QFont m_font;
    QColor m_color;
    QList<QGlyphRun> m_runs;
    qreal m_lineTop = 0;
    qreal m_lineHeight = 0;
    qreal m_naturalWidth = 0;
    bool m_centred = true;
    bool m_laidOut = false;
    bool m_truncated = false;
};

} // namespace movara

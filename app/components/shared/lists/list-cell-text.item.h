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

/// A plain text cell of a list row that the row's strip draws: it has no picture of its own, only its text
/// laid out as a single-line text item would lay it out (its font's line centred on the cell's height, elided
/// at the right to the cell's width), so that the strip draws the texts of all its plain cells at once. It
/// answers what a text item would (its text, font, colour, whether it is cut) for the row's readers.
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

    /// The glyphs as drawn, placed on a line whose top is at `lineTop()` in the cell; laid out again when the
    /// text, the font or the size changed since.
    const QList<QGlyphRun> &glyphRuns();
    qreal lineTop();

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void truncatedChanged();
    /// What it draws changed: its strip draws it anew.
    void drawnChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layOut();
    void invalidate();
    void nameForAccessibility();

    QString m_text;
    QFont m_font;
    QColor m_color;
    QList<QGlyphRun> m_runs;
    qreal m_lineTop = 0;
    bool m_laidOut = false;
    bool m_truncated = false;
};

} // namespace movara

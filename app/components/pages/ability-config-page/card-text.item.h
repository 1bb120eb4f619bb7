#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A text of a configuration card (its title, description, count and category lines), sized and drawn as a
/// text item of that font, colour and wrapping, with its shaped lines taken from those kept for the
/// interface thread: the page opens again and again over the same cards, and a view handed another card
/// shapes that card's title only the first time it shows it. Where the renderer paints with a QPainter its
/// glyphs go straight to it; elsewhere a text item of its own draws it, as the renderer draws its texts.
/// A screen reader reads it as a text item's text.
class CardText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Whether its lines wrap in its width, at word boundaries and inside a word only when it does not fit.
    Q_PROPERTY(bool wraps READ wraps WRITE setWraps NOTIFY wrapsChanged)
public:
    explicit CardText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool wraps() const { return m_wraps; }
    void setWraps(bool wraps);

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void wrapsChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    /// Takes the lines of the text in the current width and their size as the implicit size.
    void layOut();
    /// Whether the lines break in that width.
    bool breaksIn(qreal width) const { return m_wraps && width > 0 && width < m_naturalWidth; }
    void describeForScreenReader();
    /// Makes the text item that draws the text where the renderer has no QPainter, once the item is in a
    /// window of such a renderer.
    void makeDrawingText();
    /// Tells the drawing text item what it draws.
    void passOn();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    bool m_wraps = false;
    QList<QGlyphRun> m_runs;
    /// The width of the text on one line, and the part of the item its lines take.
    qreal m_naturalWidth = 0;
    QSizeF m_blockSize;
    QQuickItem *m_drawingText = nullptr;
    QPointer<QObject> m_accessible;
};

} // namespace movara

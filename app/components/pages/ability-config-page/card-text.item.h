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
    /// Whether a line of one that does not fit in its width ends in an ellipsis there, as a text item's
    /// right elision ends it: a page's title.
    Q_PROPERTY(bool elides READ elides WRITE setElides NOTIFY elidesChanged)
    /// Whether its line of one stands in the middle of its width, as a text item's centred line does.
    Q_PROPERTY(bool centred READ centred WRITE setCentred NOTIFY centredChanged)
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
    bool elides() const { return m_elides; }
    void setElides(bool elides);
    bool centred() const { return m_centred; }
    void setCentred(bool centred);

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void wrapsChanged();
    void elidesChanged();
    void centredChanged();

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
    /// Whether the line ends in an ellipsis in that width.
    bool elidesIn(qreal width) const { return m_elides && !m_wraps && width > 0 && width < m_naturalWidth; }
    /// Where the line starts in the item.
    qreal lineStart() const;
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
    bool m_elides = false;
    bool m_centred = false;
    QList<QGlyphRun> m_runs;
    /// The width of the text on one line, and the part of the item its lines take.
    qreal m_naturalWidth = 0;
    QSizeF m_blockSize;
    QQuickItem *m_drawingText = nullptr;
    QPointer<QObject> m_accessible;
};

} // namespace movara

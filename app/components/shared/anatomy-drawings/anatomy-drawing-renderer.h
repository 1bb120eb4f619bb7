#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara::anatomy {

/// The document as the vector renderer reads it: it takes an eight-digit colour alpha first, so every
/// "fill:#rrggbbaa" becomes "fill:#rrggbb;fill-opacity:" with the alpha as a fraction.
QString documentForRenderer(const QString &document);

/// The document drawn whole into an image of the size, fitted and centred; images are kept by document
/// and size, since lists show many cards alike.
QImage renderAnatomyDocument(const QString &document, const QSize &size);

/// A close-up card: the rounded box in the colour with the document drawn on it, cut to the box; kept by
/// all four, since a preset list shows one per row.
QImage renderAnatomyCard(const QString &document, const QSize &size, const QColor &color, qreal radius);

/// A static muscle drawing in a view: the document given, fitted whole into the item, optionally on a
/// rounded box of its own (a close-up card: one item instead of a card holding a drawing).
class AnatomyDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY documentChanged)
    /// The box behind the drawing; transparent for none.
    Q_PROPERTY(QColor cardColor READ cardColor WRITE setCardColor NOTIFY cardChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY cardChanged)
public:
    explicit AnatomyDrawing(QQuickItem *parent = nullptr);

    QString document() const { return m_document; }
    void setDocument(const QString &document);
    QColor cardColor() const { return m_cardColor; }
    void setCardColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    void paint(QPainter *painter) override;

signals:
    void documentChanged();
    void cardChanged();

private:
    QString m_document;
    QColor m_cardColor = Qt::transparent;
    qreal m_radius = 0;
};

} // namespace movara::anatomy
